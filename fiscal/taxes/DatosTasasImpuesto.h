#pragma once
#include <QString>

#include "numeros/TasaImpuesto.h"

// The installation's value-added tax as the rate card shows and saves it:
// the abbreviation, the current rate of each class (0 general, 1 reduced,
// 2 general plus additional), the two withholding fractions offered to
// withholding agents, the free-zone setting and the company's own
// withholding-agent flag. Rates are exact fractions (0.12 for 12 %).
struct DatosTasasImpuesto {
  QString siglas;
  TasaImpuesto alicuotas[3];
  TasaImpuesto retenciones[2];
  bool zonaLibre = false;
  bool retieneIVA = false;
  // Whether the third class is the general rate plus an additional tax
  // printed apart (Venezuela's luxury tax) or, elsewhere, one rate of its
  // own.
  bool terceraDesglosada = true;
};
