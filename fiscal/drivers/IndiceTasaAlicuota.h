#pragma once
#include <QtGlobal>

#include <array>

#include "numeros/TasaImpuesto.h"

// The tax rate class (1, 2 or 3) a printer files an item line under: the
// class whose rate, as the driver holds it, is exactly the line's rate.
// The drivers that keep three rates of their own share it.
class IndiceTasaAlicuota {
 public:
  // 0 when no class holds the rate. The rates are compared exactly, no
  // tolerance; when two classes hold the same rate the higher one answers.
  static qint32 Indice(const TasaImpuesto& alicuota, const std::array<TasaImpuesto, 3>& tasas);
};
