#pragma once
#include "ZelVuzazirExport.h"

#include <QImage>
#include <QRgb>

// Pixel work behind the picture services: colour values as callers pass them,
// keyed transparency and the screen-depth test. No widgets here, so batch
// code and tests can use it on plain images.
class ZEL_VUZAZIR_EXPORT Graficos {
 public:
  // Magenta, the colour our bitmaps use for "no picture here".
  static constexpr qint32 kColorTransparente = 0xFF00FF;

  // Callers give colours as 0x00BBGGRR (red in the low byte); the top byte
  // is ignored.
  static QRgb colorDesdeEntero(qint32 color);
  static qint32 enteroDesdeColor(QRgb color);

  // Draws fuente onto destino with its top-left corner at (x, y), leaving
  // destino as it was wherever fuente has the transparent colour (or is fully
  // transparent); everything else is copied. Clipped to destino; fuente is
  // never changed.
  static void TransparentBlt(QImage& destino, const QImage& fuente, int x, int y, QRgb transparente);

  // The same picture with the transparent colour turned into real
  // transparency, for widgets that show pictures with an alpha channel.
  static QImage quitarColorTransparente(const QImage& fuente, QRgb transparente);

  // A bitmap of our old kind from a picture with alpha: opaque, the
  // transparent colour where nothing is drawn, partly transparent edges laid
  // on a neutral face colour so no pink fringe shows around the picture.
  static QImage aBitmap(const QImage& conAlfa);

  // A screen of bitsPantalla bits per pixel is good enough for bpp: exactly
  // that depth when soloEsteModo, else that depth or more.
  static bool coloresSuficientes(int bitsPantalla, int bpp, bool soloEsteModo);
};
