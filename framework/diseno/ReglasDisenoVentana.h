#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "diseno/DisenoVentana.h"
#include "diseno/MemoriaDisenoVentana.h"

// Where a window opens from what was stored for it.
//
// A sizable window gets its stored size (values above 0) and state; a fixed
// one only its place. The stored place is kept when the window, at that
// place, lies wholly inside the work area of one of the screens; otherwise
// (never stored, a negative edge, a monitor that is gone, a window that no
// longer fits) it is centred on the usable area of the first screen, which
// keeps 12 pixels (180 twips) from every edge of the work area. A sizable
// window never opens larger than the area it is placed on.
class ReglasDisenoVentana {
 public:
  static constexpr int kMargen = 12;

  static QRect AreaUtil(const QRect& areaTrabajo);
  // Top-left corner that centres a window of that size on the area; a
  // window larger than the area starts at its top-left corner, so its
  // caption stays reachable.
  static QPoint Centrar(const QSize& tamano, const QRect& area);

  // areasTrabajo: the work areas of the screens, the one to centre on
  // first. With none, the stored place is taken as it is.
  static DisenoVentana Restaurar(const MemoriaDisenoVentana::Lectura& lectura, const DisenoVentana& actual,
                                 const QList<QRect>& areasTrabajo);
};
