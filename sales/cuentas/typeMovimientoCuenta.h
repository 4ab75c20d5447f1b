#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One row of the account ledger (MovimientoCuenta) in memory. Monto is
// signed: negative when the party owes, positive in its favour; what is
// still open is Monto + Cancelado.
struct typeMovimientoCuenta {
  qint32 idMovimientoCuenta = 0;
  QString idCuenta;  // "CXCOBRAR", "CXPAGAR" or "PERSONAL"
  QDateTime Fecha;
  QDateTime Vencimiento;
  QString Concepto;
  QString idCliente;
  QString idProveedor;
  QString idPersonal;
  QString idOrigenMovimientoCuenta;  // "VENTA", "COMPRA", "NCREDITO", ...
  qint32 CodigoOrigen = 0;           // the origin document; 0 or below when none
  ::Monto Monto;
  ::Monto MontoBruto;
  ::Monto Cancelado;
  ::Monto Debe;
  ::Monto Haber;
  bool Valido = false;
  bool Anulado = false;
  QDateTime FechaValidacion;
  QDateTime FechaAnulacion;
  QString RealizadoPor;
  // Kept for the account windows, which give them their meaning; the
  // loader empties the text and the first two amounts.
  QString Texto;
  ::Monto MontoAux1;
  ::Monto MontoAux2;
  ::Monto MontoAux3;
  ::Monto TotalRetencionesIVA;
  ::Monto TotalRetencionesOtros;
  qint64 DatoAux = 0;
  bool AplicaPrP = false;  // a prompt-payment discount applies
  ::Monto AlicuotaPrP;
  qint32 DiasPrP = 0;
  ::Monto DescuentoPrP;
};
