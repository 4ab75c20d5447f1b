#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// One line of a party's open movements as the statement shows it, in the
// order of its fields. The open amount is Monto + Cancelado: negative for
// a charge, positive for a credit.
struct typeRenglonCuenta {
  qint32 idMovimiento = 0;  // idMovimientoCuenta
  QString idCuenta;
  QDateTime Fecha;
  QDateTime Vencimiento;
  QString Concepto;
  QString idActor;     // the party code
  QString TipoOrigen;  // idOrigenMovimientoCuenta
  qint32 CodigoOrigen = 0;
  ::Monto Monto;
  ::Monto Cancelado;
  ::Monto Debe;
  ::Monto Haber;
  bool valido = false;
  QDateTime FechaValidacion;
  QDateTime FechaAnulacion;
  QString RealizadoPor;  // the collector (Cobrador)
  QString idImpuesto = QStringLiteral("0");
  ::Monto BaseImponible;
  TasaImpuesto Alicuota;
  ::Monto Impuesto;
  // From here on the edit of a line keeps what the line had.
  ::Monto MontoBruto;
  ::Monto RetenidoIVA;
  ::Monto Retenido;
  QString Documentos;
  bool AplicaPrP = false;
  TasaImpuesto AlicuotaPrP;
  qint32 DiasPrP = 0;
  ::Monto DescuentoPrP;
  QString Doc1;
  QString Doc2;
  QString Doc3;

  ::Monto Abierto() const { return Monto + Cancelado; }
};
