#pragma once
#include <QString>

#include <functional>

#include "venta/ServiciosValidacionVenta.h"

class clsDB;

// The validation's own services over the program's database: the lines'
// cost and serial checks, the tip of a restaurant account, the customer's
// withholding scheme, the sale behind an issued document and its invoice
// printed again. The areas that add a step (the warranty document, the
// subscriber lines) are installed over this one.
//
// Left as the services answer them on purpose:
// - MontoPagadoVenta, EstadoCaja, CajaRecibeEfectivo, PedirEfectivo,
//   ImprimirComandasVenta and ConsultaVendedores already read the cash box,
//   the kitchen tickets and the staff of the installation;
// - RegistrarDocumentoVenta: a document number preset on a sale is
//   registered by the sale's own posting, inside its transaction; nothing
//   is left to do after the validation;
// - ActualizarAbonadosVenta and EmitirDocumentoGarantia: answered by the
//   subscriber lines and the warranty document installed over this one.
class ValidacionVentaAplicacion : public ServiciosValidacionVenta {
 public:
  using FuenteBase = std::function<clsDB*()>;
  // Without a source, the application's database.
  explicit ValidacionVentaAplicacion(FuenteBase base = {});

  bool ClienteTieneEsquemaRetencion(const QString& idCliente) override;
  // With no active rate at all every line would go at 0 %: the user is
  // told and asked before anything is written.
  bool VentaSinImpuestoOK() override;
  bool PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas) override;
  bool LoopSerialesValidados(clsRenglonFactura& lineas) override;
  bool RefrescarTip(clsRenglonFactura& lineas, const Monto& porcentaje, QString& motivo) override;
  VentaDocumento VentaDeDocumento(qint32 numero) override;
  // Through the invoice routes installed (the fiscal printer's, the
  // report's), which tell the user of their own failures.
  bool ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo) override;

  // What the user is told of a sale with no tax to charge.
  static QString TextoVentaSinImpuesto(const QString& siglas);

 private:
  clsDB* Base() const;
  FuenteBase base_;
};
