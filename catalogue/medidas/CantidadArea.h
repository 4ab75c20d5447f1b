#pragma once
#include <QString>

#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"

// A line's quantity given as an area: a width and a height in whole
// millimetres make square metres, to four decimals.
class CantidadArea {
 public:
  enum class Resultado {
    Calculada,
    NoEsNumero,  // a length is empty, not a number or past 32 bits
    AreaCero,    // the lengths make no area (a length of 0, or under 0.0001 m²)
  };
  // Reads both lengths (a fractional text rounds half to even; a negative
  // one counts as 0, as the boxes do) and the area they make. With
  // NoEsNumero nothing is changed; with AreaCero the lengths and the area
  // of 0 are kept, for the dialog to show, but no quantity comes of them.
  static Resultado Calcular(const QString& ancho, const QString& alto, qint32& anchoMm, qint32& altoMm, Monto& area);
  // The area of two lengths, half to even at the fourth decimal.
  static Monto Area(qint32 anchoMm, qint32 altoMm);
  // The record a line keeps for its area quantity.
  static DatosModoCantidad InfoModo(qint32 anchoMm, qint32 altoMm);
};
