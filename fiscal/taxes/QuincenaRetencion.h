#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

// A fortnight of purchases whose VAT withholdings are declared together:
// the first half runs from day 1 up to, not including, day 16; the second
// from day 16 up to, not including, day 1 of the next month.
class QuincenaRetencion {
 public:
  QuincenaRetencion() = default;
  // The half (1 or 2; anything else is the first) of the month of `mes`.
  QuincenaRetencion(const QDate& mes, qint32 mitad);

  const QDate& Desde() const { return desde_; }
  // Exclusive.
  const QDate& Hasta() const { return hasta_; }
  qint32 Mitad() const { return mitad_; }
  // Year and month of the start, "AAAAMM".
  QString Prefijo() const { return Prefijo(desde_); }
  static QString Prefijo(const QDate& fecha);

 private:
  QDate desde_, hasta_;
  qint32 mitad_ = 1;
};
