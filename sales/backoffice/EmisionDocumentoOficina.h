#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "numeros/Monto.h"

// What each entry of the office sales window's issue menu does: which
// document kind it issues and on which output (the fiscal printer or a
// report), and what it checks first. The outputs, questions and saves are
// the window's and the posting engine's, reached through Servicios, so the
// rule is the same with or without a window.
//
// The fiscal printer serves an invoice or credit note only to a user who
// holds the right to issue it (174 for an invoice, 409 for a credit note):
// for the default customer "DEF" the refusal is string 36995, as on the
// report path. A sale whose fiscal document was already printed is never
// printed again. An entry reports success only when its output did (the
// output registers the document in its own transaction first).
class EmisionDocumentoOficina {
 public:
  enum Entrada : qint32 {
    kNotaEntrega = 0,
    kFacturaCaja = 1,
    kFactura = 2,
    kPresupuesto = 3,
    kPedido = 4,
    kCopiaFactura = 8,
    kGarantia = 9,
  };
  static constexpr qint32 kSoloClienteValido = 36995;
  static constexpr qint32 kSinAutorizacion = 37136;
  static constexpr qint32 kMontoNegativo = 36739;

  struct Venta {
    qint32 idVenta = 0;
    QString idCliente;
    bool agregar = false;
    bool ventaRealizada = false;
    bool cobroAdelantado = false;
    bool tieneFactura = false;
    // The header shows the foreign currency (ModoMostrarDivisa 1), and the
    // window shows it too.
    bool documentoEnDivisa = false;
    bool vistaEnDivisa = false;
    QString divisa;
    Monto total;
    bool esMexico = false;
    bool variableIDEX = false;
    bool emitirFacturaAuto = false;
    // The user was told, before the sale was charged, that a delivery
    // note is issued for want of a CFDI: the issue does not tell it again.
    bool notaAvisada = false;
    // A return: issued as its credit note, never as a delivery note.
    bool esDevolucion = false;
  };

  // One report issue (the posting engine's ImprimirFacturaReporte).
  struct Reporte {
    qint32 tipo = 0;
    bool enDivisa = false;
    QString divisa;
    bool formatoCaja = false;
    bool preguntar = true;
    bool formatoNotaEntrega = false;
  };

  struct Servicios {
    // The silent right to issue the sale's invoice or credit note.
    std::function<bool(qint32 idVenta)> PermisoEmitirFactura;
    std::function<bool()> ImpresoraFiscalHabilitada;
    // The sale already has a printed fiscal document.
    std::function<bool(qint32 idVenta)> DocumentoFiscalEmitido;
    std::function<bool(qint32 idVenta)> ImprimirVentaFiscal;
    std::function<bool(qint32 idVenta, const Reporte& r)> ImprimirFacturaReporte;
    std::function<void()> AvisarCFDINoConfigurado;
    std::function<void(qint32 cadena)> Avisar;
    std::function<void(const QString& texto)> AvisarTexto;
    // Back to the local-currency view.
    std::function<void()> VistaMonedaLocal;
    // Entry 2 on a composed sale: charge in advance and invoice.
    std::function<bool()> ValidarYEmitirFactura;
    // Saves the sale pending (reopened), an order as no draft; idVenta
    // receives the stored sale's number.
    std::function<bool(bool pedido, qint32& idVenta)> GuardarEnEspera;
    std::function<void(qint32 idVenta)> ActualizarNumeroPedido;
    std::function<bool(qint32 idVenta)> EmitirCopiaFactura;
    std::function<bool(qint32 idVenta)> EmitirDocumentoGarantia;
  };

  // Runs entry `entrada`; true when a document was issued.
  // Whether the invoice entry issues a delivery note instead (Mexico
  // without a CFDI issuer on this workstation): the caller tells the user
  // before the sale is charged.
  static bool NotaEnLugarDeFactura(const Venta& v, const Servicios& s);
  static bool Emitir(qint32 entrada, const Venta& v, const Servicios& s);

 private:
  static bool Fiscal(const Venta& v, const Servicios& s);
};
