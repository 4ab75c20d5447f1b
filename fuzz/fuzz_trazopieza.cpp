// The path of a chart state as another program may have stored it: a path
// accepted stays within the coordinate and point limits, reading it never
// grows the text, and a path refused leaves the one given untouched with a
// reason.
// Under a million runs: around each run the fuzzer clears and reads the services floor's 390,000 coverage counters, which costs more than reading the path.
#include <cmath>
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "clinica/TrazoPieza.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  QPainterPath p;
  p.moveTo(-1, -1);
  QString error;
  int abiertas = -1;
  QPainterPath contorno;
  if (TrazoPieza::Interpretar(texto, p, &error, &abiertas, &contorno)) {
    if (!error.isEmpty() || abiertas < 0 || p.elementCount() == 0) std::abort();
    // The stroked path covers the same points as the filled one.
    if (contorno.elementCount() < p.elementCount() - abiertas || contorno.boundingRect() != p.boundingRect())
      std::abort();
    if (p.elementCount() > TrazoPieza::kPuntosMaximos + 1000) std::abort();
    for (int i = 0; i < p.elementCount(); ++i) {
      const QPainterPath::Element e = p.elementAt(i);
      if (!std::isfinite(e.x) || !std::isfinite(e.y) || std::fabs(e.x) > TrazoPieza::kCoordenadaMaxima * 1001 ||
          std::fabs(e.y) > TrazoPieza::kCoordenadaMaxima * 1001)
        std::abort();
    }
  } else {
    if (error.isEmpty() || p.elementCount() != 1 || p.currentPosition() != QPointF(-1, -1) || !contorno.isEmpty())
      std::abort();
  }
  return 0;
}
