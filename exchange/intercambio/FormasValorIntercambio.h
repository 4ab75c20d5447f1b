#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

#include "numeros/Monto.h"

// How the exchange document writes and reads each value. The service reads
// the numbers of a request in the form of the locale its header names, and
// every point names the same one (Spanish, Venezuela: LCID 8202), whatever
// the desktop's locale: a comma before the decimals and no grouping. Answers
// write their numbers with a point; they are read as fixed point, never
// through a binary fraction.
class FormasValorIntercambio {
 public:
  // The locale every request names in its LCID header.
  static constexpr int kLCID = 8202;

  // The value of a column of the given type number (the recordset's ADO
  // numbers) as the request writes it; null values give no text (the caller
  // marks them EsNull).
  static QString TextoCampo(const QVariant& valor, int tipo);
  // A fixed-point amount: "1234,5", "-0,0001", "12".
  static QString Numero(const Monto& m);
  // A binary fraction by its shortest decimal text, with a comma.
  static QString Numero(double d);
  // Dates: "2024-01-07T09:05:03"; a time alone takes the date 1899-12-30.
  static QString FechaHora(const QDateTime& f);
  // The header's date: "20240305".
  static QString FechaEncabezado(const QDate& f);

  // Answer values. An integer: its decimal text; nullopt for any other text.
  static std::optional<qint64> LeerEntero(const QString& texto);
  // Money or a decimal with "." before the decimals (no grouping), rounded
  // half to even to four decimals; nullopt when it is no such number.
  static std::optional<Monto> LeerDecimal(const QString& texto);
  // A date in the request's form (19 characters, T at position 11): only
  // the date is kept. nullopt for any other form.
  static std::optional<QDate> LeerFecha(const QString& texto);
};
