/*
 * Decides where a window opens, from the stored values, the window as it is now and the screens'
 * work areas. It tries the stored place on each screen in turn and falls back to centring on the
 * first.
 */
#include "diseno/ReglasDisenoVentana.h"

#include <algorithm>

QRect ReglasDisenoVentana::AreaUtil(const QRect& areaTrabajo) {
  return areaTrabajo.adjusted(kMargen, kMargen, -kMargen, -kMargen);
}

QPoint ReglasDisenoVentana::Centrar(const QSize& tamano, const QRect& area) {
  // An 800x600 window on a usable area of 1896x1016 starting at 12,12 goes to 12 + 548 = 560, 12 +
  // 208 = 220.
  return {area.left() + std::max(0, (area.width() - tamano.width()) / 2),
          area.top() + std::max(0, (area.height() - tamano.height()) / 2)};
}

DisenoVentana ReglasDisenoVentana::Restaurar(const MemoriaDisenoVentana::Lectura& lectura,
                                             const DisenoVentana& actual, const QList<QRect>& areasTrabajo) {
  DisenoVentana r = actual;
  QSize tamano = actual.geometria.size();
  if (actual.redimensionable) {
    if (lectura.alto > 0) tamano.setHeight(lectura.alto);
    if (lectura.ancho > 0) tamano.setWidth(lectura.ancho);
    // A window left minimised opens in normal state: a card or dialog that
    // opened minimised would hold the program without being seen.
    r.estado = lectura.estado == DisenoVentana::Maximizada ? DisenoVentana::Maximizada : DisenoVentana::Normal;
  }
  // Only sizable windows are cut down to the limit; a fixed one keeps its size even if it is
  // larger than the area.
  auto ajustar = [&](const QSize& limite) { return actual.redimensionable ? tamano.boundedTo(limite) : tamano; };

  const bool hayLugar = lectura.izquierda > -1 && lectura.arriba > -1;
  const QPoint lugar(lectura.izquierda, lectura.arriba);
  if (areasTrabajo.isEmpty()) {
    r.geometria = QRect(hayLugar ? lugar : actual.geometria.topLeft(), tamano);
    return r;
  }
  if (hayLugar) {
    for (const QRect& area : areasTrabajo) {
      const QRect propuesta(lugar, ajustar(area.size()));
      // Limiting the size does not move the window: 800 wide at left 1500 on a 1920-wide area
      // still sticks out, so that place is refused.
      if (area.contains(propuesta)) {
        r.geometria = propuesta;
        return r;
      }
    }
  }
  const QRect util = AreaUtil(areasTrabajo.first());
  const QSize final = ajustar(util.size());
  r.geometria = QRect(Centrar(final, util), final);
  return r;
}
