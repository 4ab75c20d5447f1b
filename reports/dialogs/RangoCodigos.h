#pragma once
#include <QString>

// The order of two item codes as the lists show them (the databases compare
// codes without case): the from-code of a range must not sort after its
// to-code.
class RangoCodigos {
 public:
  // Below, equal to or above zero as a sorts before, with or after b.
  static int Comparar(const QString& a, const QString& b);
  // Swaps the two codes when the from-code sorts after the to-code; true
  // when it did. An empty code is an open end and never swaps.
  static bool Ordenar(QString& desde, QString& hasta);
};
