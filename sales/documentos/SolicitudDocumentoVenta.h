#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeracion/PedidoCorrelativo.h"

// One document to issue for a sale (or to count a reprint of), made before
// the posting's transaction: everything the user is asked (the series, a
// typed number, the footer note, the confirmation) is settled by then, so
// the registration inside the transaction asks nothing.
struct SolicitudDocumentoVenta {
  // Document kinds, as Documentos.Tipo and Correlativo.idDocumento number
  // them.
  enum Tipo : qint32 {
    Factura = 0,
    NotaEntrega = 1,
    Presupuesto = 2,
    Devolucion = 3,
    Pedido = 4,
    NotaDebito = 5,
    NotaCredito = 6,
    NotaDebitoCuenta = 7,
    NotaCreditoCuenta = 8,
  };

  qint32 idVenta = 0;
  qint32 Tipo = Factura;
  // The sale's customer, whose taxpayer type chooses the series kept for
  // it; empty: the customer of the stored sale.
  QString idCliente;
  // Empty company: the current company and branch.
  QString idCompania;
  QString idSedeCompania;

  // When exactly one document of this kind exists for the sale, count a
  // reprint of it instead of issuing a new one.
  bool Reimprimir = false;
  // The document is printed by the time it is registered (a fiscal
  // printer's): the new row counts one print, a reprint one more. False
  // when it prints after its registration: nothing is counted until the
  // print is (RegistroDocumentosVenta::ContarImpresion).
  bool ContarImpresion = true;

  // 0: the number comes from the kind's series. -1: the preparation asks
  // the user for the number the fiscal printer gave and puts it here. Any
  // other value is the document's number, given by a fiscal printer; it is
  // stored with the printer's daily number and serial, and moves the
  // series past it only with AvanzarSerie.
  qint32 NumeroFiscal = 0;
  qint32 NumeroFiscalDia = 0;
  QString SerialImpresoraFiscal;
  bool AvanzarSerie = false;
  // Force the user to type the series number (asked in the preparation).
  bool NumeroManual = false;
  // The printer's last daily closing; -1 for none (Z stays empty).
  qint32 UltimoZ = -1;

  // The document date; the server's time when not valid.
  QDateTime Fecha;
  QString PieDocumento;

  // A control number given by the caller; 0 for none.
  qint32 NumeroControl = 0;
  QString PrefijoNumeroControl;

  // A file attached to the new document (read before the transaction),
  // with its kind of attachment ("DEF" when empty).
  bool ConAdjunto = false;
  QByteArray Adjunto;
  QString ClaseAdjunto;

  // Filled by the preparation.
  bool Preparada = false;
  // The preparation found exactly one document of the kind and a reprint
  // was asked: its key.
  qint32 idFacturaReimpresion = 0;
  // The series number to take inside the transaction (no series is
  // consulted for a given number that does not move the series).
  bool UsaSerie = false;
  PedidoCorrelativo Correlativo;
};
