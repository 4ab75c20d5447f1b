#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// A document number as a user types or a box shows it: digits, optionally
// grouped by thousands ("1.234" or "1,234" is 1234). What is stored or
// bound is always the number read here, never the text, so a separator or
// a stray character never reaches the statement. Numbers run from 0 to the
// largest 32-bit one; a sign, a fraction, a group of other than three
// digits or anything larger gives nothing.
class TextoNumeroCorrelativo {
 public:
  static std::optional<qint32> Leer(const QString& texto);
  // "Debe introducir un número entero entre 0 y 2147483647".
  static QString MensajeFueraDeRango();
};
