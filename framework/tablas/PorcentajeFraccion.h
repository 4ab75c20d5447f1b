#pragma once
#include <QString>
#include <QVariant>

#include "numeros/Monto.h"

// Percentages are stored as fractions (3 % is 0.03). The conversion is done
// here on the decimal text, never by the database and never through a
// binary fraction, so a stored rate reads back exactly as typed.
class PorcentajeFraccion {
 public:
  // The fraction text of a percentage: 15 gives "0.15", 12.5 "0.125".
  static QString FraccionDePorcentaje(const Monto& porcentaje);
  // The percentage of a stored fraction: "0.125" gives 12.5 (more than
  // four decimals of the percentage round half to even).
  static Monto PorcentajeDeFraccion(const QVariant& fraccion);
};
