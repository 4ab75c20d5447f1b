#pragma once
#include <QtGlobal>

// Base sizes of the shared icon set.
enum TamanoBaseIcono : qint32 { TamanoBaseIcono16 = 0, TamanoBaseIcono32 = 1 };

class TamanoIcono {
 public:
  // 16 or 32 pixels times the screen scale in percent over 100, rounded.
  static int AnchoImagen(TamanoBaseIcono base, int escalaPorcentaje);
};
