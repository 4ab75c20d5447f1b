#pragma once
#include <QString>
#include <QtGlobal>

#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/PedidoImpresionFiscal.h"
#include "impresora/ResultadoImpresionFiscal.h"

// Prints one sale or credit note through a driver of the full contract
// (the BMC / HKA printers and the electronic invoice): header, customer,
// lines, barcode, withholdings, totals and payments, then reads the
// document's numbers back. Runs on the printer's worker thread, which owns
// the driver; stops at the first refused step.
class ImpresionVentaInterfaz {
 public:
  ImpresionVentaInterfaz(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno);

  ResultadoImpresionFiscal Imprimir(const PedidoImpresionFiscal& pedido);

  // 100 x OtroDescuento / (SubTotal - Descuentos), four decimals half to
  // even; 0 when there is no document discount or nothing to take it from.
  static Monto PorcentajeDescuentoGlobal(const EncabezadoVentaFiscal& e);
  // The payments array and its direct-payment code: the cash tendered for
  // a sale, the cash applied for a credit note; the other forms already
  // carry the VAT withheld.
  static PagosFiscales ArregloPagos(const TotalesPagoFiscal& t, bool esDevolucion, qint32* formaDePagoDirecto);
  static QString TextoNumeroOrden(qint32 idVenta, qint32 ancho);
  static QString TextoBarcode(qint32 idVenta);

 private:
  // The step's operation, resent on the user's word after a lost reply.
  template <class F>
  bool Paso(F&& operacion);
  void Log(const QString& texto);
  void LogOK();
  void LogError();
  void LogErrorImpresora();
  bool AbrirPuerto(qint32 puerto);
  bool ConfirmarCopia(qint32 copias);

  IImpresoraFiscal& d_;
  IEntornoImpresionFiscal& e_;
};
