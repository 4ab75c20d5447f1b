// Picture bytes from outside (a dropped file, a download, a row another
// program wrote), decoded under the allocation limit and, when they are a
// picture, stored as the image store stores them: scaled to a photograph
// and a thumbnail, on a square canvas, and saved as JPEG.
// Under a million runs: Qt decodes, scales and encodes each picture twice.
// (That is Qt's own code, uninstrumented, so few edges show; the header
// read before it has its own target, cabeceraimagen.)
#include "ApoyoFuzz.h"
#include "clsGDIPlus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QImage imagen = clsGDIPlus::LeerImagenExterna(ApoyoFuzz::Bytes(datos, tamano));
  if (imagen.isNull()) return 0;
  const clsGDIPlus gdi;
  (void)clsGDIPlus::JPEG(clsGDIPlus::Escalada(imagen, true, 300, 300, InterpolationModeHighQualityBicubic, false), 95);
  (void)clsGDIPlus::JPEG(clsGDIPlus::Escalada(imagen, true, 90, 90, InterpolationModeHighQualityBicubic, true), 95);
  (void)gdi.DrawTHNPB(imagen, QSize(120, 90), InterpolationModeBilinear, 1, 0xFF000000);
  return 0;
}
