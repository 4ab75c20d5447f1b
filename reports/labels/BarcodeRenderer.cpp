/*
 * Encodes the caption with zint as a vector symbol, stretches it to the given box and hands the
 * surface its bars as one list of rectangles.
 */
#include "BarcodeRenderer.h"

#include <QList>
#include <QRectF>

#include <zint.h>

#include <cmath>
#include <memory>

#include "LabelSurface.h"

BarcodeRenderer::BarcodeRenderer() : simbologia_(BARCODE_CODE128) {}

int BarcodeRenderer::SimbologiaCode128() { return BARCODE_CODE128; }

bool BarcodeRenderer::PaintAt(LabelSurface& superficie, double x, double y, double ancho, double alto) const {
  if (valor_.isEmpty() || !(ancho > 0) || !(alto > 0)) return false;
  std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
  if (!s) return false;
  s->symbology = simbologia_;
  s->input_mode = UNICODE_MODE;
  s->show_hrt = 0;
  const QByteArray datos = valor_.toUtf8();
  const int r = ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(datos.constData()),
                                                  int(datos.size()), 0);
  // Results below ZINT_ERROR are at most warnings and still leave a symbol to draw. Width and
  // height must be above zero because the scale factors divide by them.
  if (r >= ZINT_ERROR || !s->vector || !(s->vector->width > 0) || !(s->vector->height > 0)) return false;

  // The symbol's own units stretched to the box; bar edges on whole device
  // pixels, so a scanner sees sharp bars on a picture as on paper.
  const double ex = ancho / s->vector->width, ey = alto / s->vector->height;
  QList<QRectF> barras;
  for (const zint_vector_rect* b = s->vector->rectangles; b; b = b->next) {
    // Both edges are rounded, rather than one edge and the width, so rounding errors do not add up
    // along the symbol. With x = 10 and ex = 1.5, a bar at 3 of width 2 runs from 14.5 to 17.5 and
    // is painted from 15 to 18.
    const double izq = std::round(x + b->x * ex), der = std::round(x + (b->x + b->width) * ex);
    const double arr = std::round(y + b->y * ey), aba = std::round(y + (b->y + b->height) * ey);
    if (der > izq && aba > arr) barras.append(QRectF(izq, arr, der - izq, aba - arr));
  }
  superficie.PintarBarras(valor_, QRectF(x, y, ancho, alto), barras);
  return true;
}
