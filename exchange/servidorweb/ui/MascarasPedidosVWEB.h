#pragma once
#include <QDateTime>
#include <QString>

#include "numeros/Monto.h"

// The masks the orders window shows its dates and amounts with: those of
// the running program's common functions object, or its defaults when
// there is none (tests, tools).
class MascarasPedidosVWEB {
 public:
  // Date and time in the default date mask; an invalid date is empty.
  static QString Fecha(const QDateTime& f);
  // Date in the short date mask; an invalid date is empty.
  static QString FechaCorta(const QDateTime& f);
  // An amount in the default money mask.
  static QString Moneda(const Monto& m);
};
