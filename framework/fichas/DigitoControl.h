#pragma once
#include <QString>
#include <QtGlobal>

// The check character printed at the end of the program's own labels (cost
// layers): a Luhn check in a base up to 16 over the label's hexadecimal
// digits.
class DigitoControl {
 public:
  // True when the text is made only of digits of the base (hexadecimal
  // digits in either case) and passes the check: from the right, weights 1
  // and 2 alternating, each product's digits summed in the base, the total
  // a multiple of the base. An empty text, a base outside 2 to 16 or any
  // other character gives false.
  static bool ValidarCaracterControl(const QString& texto, qint32 base);
  // The text followed by the first digit of the base (0-9, then A-F) that
  // makes it pass ValidarCaracterControl; empty when none does (a base
  // outside 2 to 16, or a character that is not a digit of the base).
  static QString CalcularCaracterControl(const QString& texto, qint32 base);
};
