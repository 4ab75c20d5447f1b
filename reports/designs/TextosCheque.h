#pragma once
#include <functional>

#include <QDate>
#include <QString>

#include "numeros/Monto.h"

// What a cheque prints besides its payee: the amount in figures between
// asterisks, the amount in Spanish words with its cents, those words split
// over the two lines the bank's paper has for them, and the place and date.
class TextosCheque {
 public:
  // Asterisks after each line of words, so nothing can be written after them.
  static constexpr int kAsteriscos = 300;

  // The amount a cheque is written for: the magnitude, rounded to cents half
  // to even, once, so the figures and the words always tell the same amount
  // (0.995 is one unit in both). Zero when the magnitude does not fit.
  static Monto MontoCheque(const Monto& monto);
  // "**1.250,50**": the rounded amount in the currency mask.
  static QString EnNumeros(const Monto& monto, const QString& mascara = QStringLiteral("#,##0.00"));
  // "MIL DOSCIENTOS CINCUENTA CON CINCUENTA CENTIMOS", "UN EXACTO",
  // "CERO CON UN CENTIMO": the whole units of the rounded amount in capitals,
  // then its cents in words, or EXACTO(S) without cents. Empty above twelve
  // digits.
  static QString EnLetras(const Monto& monto);
  // "CARACAS 5 DE MARZO", nine blanks and "2024"; the city alone without a
  // date.
  static QString LugarYFecha(const QString& ciudad, const QDate& fecha);

  struct Lineas {
    QString primera, segunda;
    bool operator==(const Lineas&) const = default;
  };
  // Splits the words so the first line fits the width (as `medir` gives the
  // printed width of a text in the field's font): the last words move to the
  // second line one at a time. A single word wider than the width stays on
  // the first line.
  static Lineas Partir(const QString& texto, double ancho, const std::function<double(const QString&)>& medir);
  // The line, a blank and the asterisks.
  static QString ConAsteriscos(const QString& linea);
};
