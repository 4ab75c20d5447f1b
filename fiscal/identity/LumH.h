#pragma once
#include <QString>
#include <QtGlobal>

// The Luhn check character carried to any base: each hexadecimal digit,
// from the last, is weighted 1, 2, 1, 2, ... and the base-N digit sums of
// the products must add up to a multiple of N. In base 10 it is the plain
// Luhn check of the Dominican cédula; serial numbers and codes of the
// inventory use it in base 16.
class LumH {
 public:
  // The text, whose last character is its check character, passes. A
  // character that is not a hexadecimal digit, or a base below 1, fails.
  // A digit above N - 1 keeps its value (no range check).
  static bool ValidarCaracterControl(const QString& texto, qint16 base);
  // The text followed by the first character 0, 1, ... N - 1 (upper-case
  // hexadecimal) that makes it pass; empty when none does.
  static QString CalcularCaracterControl(const QString& texto, qint16 base);
};
