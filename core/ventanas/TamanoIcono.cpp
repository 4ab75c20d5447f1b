#include "ventanas/TamanoIcono.h"

int TamanoIcono::AnchoImagen(TamanoBaseIcono base, int escalaPorcentaje) {
  const int px = base == TamanoBaseIcono32 ? 32 : 16;
  // Whole-number arithmetic rounds half up like the gallery, with no double.
  const qint64 n = static_cast<qint64>(px) * escalaPorcentaje;
  return static_cast<int>((n + 50) / 100);
}
