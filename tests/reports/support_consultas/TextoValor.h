#pragma once
// A value as the report tests compare it. TextoValor: NULL, a day and time,
// any number read back half to even to four decimals, or the text.
// TextoValorEnteros: the same, but a whole-number column stays as written
// (only floating and decimal values are amounts) and a date column is read
// as its text.
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

#include <optional>

#include "numeros/Monto.h"

namespace consultas_prueba {

// A text that reads as a decimal number, as an amount; any other as it is.
inline QString TextoDecimal(const QString& s) {
  static const QRegularExpression numero(QStringLiteral("^-?\\d+\\.\\d+$"));
  if (numero.match(s).hasMatch()) {
    const std::optional<Monto> m = Monto::leerInvariante(s);
    if (m) return m->toString();
  }
  return s;
}

inline QString TextoValor(const QVariant& v) {
  if (v.isNull()) return QStringLiteral("NULL");
  const int t = v.metaType().id();
  if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  if (t == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00");
  const QString s = v.toString();
  static const QRegularExpression fecha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:\\d{2}"));
  if (fecha.match(s).hasMatch()) return s.left(16).replace(u'T', u' ');
  if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt ||
      t == QMetaType::ULongLong) {
    const std::optional<Monto> m = Monto::desdeVariant(v);
    if (m) return m->toString();
  }
  return TextoDecimal(s);
}

inline QString TextoValorEnteros(const QVariant& v) {
  if (v.isNull()) return QStringLiteral("NULL");
  const int t = v.metaType().id();
  if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  const QString s = v.toString();
  static const QRegularExpression fecha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:\\d{2}"));
  if (fecha.match(s).hasMatch()) return s.left(16).replace(u'T', u' ');
  if (t == QMetaType::Double || t == QMetaType::Float) {
    const std::optional<Monto> m = Monto::desdeVariant(v);
    if (m) return m->toString();
  }
  return TextoDecimal(s);
}

}  // namespace consultas_prueba
