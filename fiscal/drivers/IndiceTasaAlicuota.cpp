#include "drivers/IndiceTasaAlicuota.h"

qint32 IndiceTasaAlicuota::Indice(const TasaImpuesto& alicuota, const std::array<TasaImpuesto, 3>& tasas) {
  qint32 clase = 0;
  // Every class is looked at, in order: the last match stands.
  for (qint32 i = 0; i < 3; ++i)
    if (alicuota == tasas[static_cast<size_t>(i)]) clase = i + 1;
  return clase;
}
