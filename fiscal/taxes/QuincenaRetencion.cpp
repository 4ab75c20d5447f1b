/*
 * Splits a month into two adjoining day ranges and turns a date into the six digits of year and
 * month that open a voucher number.
 */
#include "taxes/QuincenaRetencion.h"

QuincenaRetencion::QuincenaRetencion(const QDate& mes, qint32 mitad) : mitad_(mitad == 2 ? 2 : 1) {
  const QDate primero(mes.year(), mes.month(), 1);
  if (mitad_ == 1) {
    desde_ = primero;
    hasta_ = primero.addDays(15);
  } else {
    desde_ = primero.addDays(15);
    hasta_ = primero.addMonths(1);
  }
}

QString QuincenaRetencion::Prefijo(const QDate& fecha) {
  if (!fecha.isValid()) return {};
  // Built by hand: the list makes one a row.
  const int a = fecha.year(), m = fecha.month();
  // March 2025 gives 2, 0, 2, 5, 0, 3: "202503".
  const QChar c[6] = {QChar(u'0' + a / 1000 % 10), QChar(u'0' + a / 100 % 10), QChar(u'0' + a / 10 % 10),
                      QChar(u'0' + a % 10),        QChar(u'0' + m / 10),       QChar(u'0' + m % 10)};
  return QString(c, 6);
}
