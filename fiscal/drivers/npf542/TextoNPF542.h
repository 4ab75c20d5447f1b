#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

// The fixed-width fields of the NPF542 printers. Texts travel one byte a
// character in the printer's code page (the Spanish letters of CP850 and
// CP437, which agree on them); every other character above 127 becomes a
// dot, and capitals with an accent lose it. The word "total" is never
// printed as such (the printer reserves it for its own totals line).
class TextoNPF542 {
 public:
  static constexpr int kAnchoPredeterminado = 40;

  // The printer's byte for one character (one byte a character).
  static char Byte(QChar c);
  // Cleans and fits the text to exactly `ancho` bytes (0 means 40): cut or
  // padded, blanks trimmed (on the right only with soloDerecha), the
  // characters mapped, "total" in any case written "tot..", and padded or
  // cut again to the width.
  static QByteArray LimpiarTexto(const QString& texto, int ancho, bool soloDerecha = false);
  // The whole number right-aligned in `ancho` digits with leading zeros.
  static QByteArray FormatearNumero(qint64 valor, int ancho);
  // An amount of `enteros` integer digits and two decimals without
  // separator (12345.5 in 8 digits is "0001234550"), rounded to the
  // currency's decimals. Nothing for a negative amount or one the field
  // cannot hold: the printer would read another figure.
  static std::optional<QByteArray> Monto(const ::Monto& monto, int enteros);
};
