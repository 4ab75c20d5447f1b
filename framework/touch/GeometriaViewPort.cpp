/*
 * Computes the layout and movement of a scrolling panel from sizes and positions passed in,
 * keeping no state. The container's size is compared with the panel's to get the overflow, which
 * then decides the bars that are enabled. A press turns the current position into a new one, which
 * the caller has to apply.
 */
#include "touch/GeometriaViewPort.h"

#include <algorithm>

std::array<QRect, GeometriaViewPort::kCantidadBotones> GeometriaViewPort::Botones(QSize marco) {
  const int w = marco.width();
  const int h = marco.height();
  const int g = kGrosor;
  // The order must match the Boton values, since the other methods interpret an index by them. In
  // a 300 by 200 frame the up bar is 240 wide, leaving 30 at each end for the corners.
  return {
      QRect(g, 0, w - 2 * g, g),      // up
      QRect(g, h - g, w - 2 * g, g),  // down
      QRect(0, g, g, h - 2 * g),      // left
      QRect(w - g, g, g, h - 2 * g),  // right
      QRect(0, 0, g, g),              // top-left
      QRect(w - g, 0, g, g),          // top-right
      QRect(w - g, h - g, g, g),      // bottom-right
      QRect(0, h - g, g, g),          // bottom-left
  };
}

QRect GeometriaViewPort::Contenedor(QSize marco) {
  return QRect(kGrosor, kGrosor, marco.width() - 2 * kGrosor, marco.height() - 2 * kGrosor);
}

GeometriaViewPort::Desborde GeometriaViewPort::Desbordes(QSize contenedor, QSize interno) {
  return {interno.width() > contenedor.width(), interno.height() > contenedor.height()};
}

bool GeometriaViewPort::BotonHabilitado(int indice, Desborde d) {
  switch (indice) {
    case kArriba:
    case kAbajo:
      return d.vertical;
    case kIzquierda:
    case kDerecha:
      return d.horizontal;
    case kEsquinaSuperiorIzquierda:
    case kEsquinaSuperiorDerecha:
      return d.alguno();
    case kEsquinaInferiorDerecha:
      return d.horizontal && d.vertical;
    case kEsquinaInferiorIzquierda:
      // The bottom-left corner is offered whenever the panel is taller,
      // even when it also is wider.
      return d.vertical;
    default:
      return false;
  }
}

QPoint GeometriaViewPort::PosicionTrasBoton(int indice, QPoint actual, QSize contenedor, QSize interno) {
  // Negative when the panel overflows: a 1000 wide panel in a 400 wide container gives -600, which
  // aligns the right edges.
  const int derecha = contenedor.width() - interno.width();
  const int abajo = contenedor.height() - interno.height();
  switch (indice) {
    case kArriba:
      // Up adds because scrolled positions are negative: from -30 a step reaches 30, and the
      // bounds bring it back to 0.
      return Acotar(QPoint(actual.x(), actual.y() + kPaso), interno);
    case kAbajo:
      return Acotar(QPoint(actual.x(), actual.y() - kPaso), interno);
    case kIzquierda:
      return Acotar(QPoint(actual.x() + kPaso, actual.y()), interno);
    case kDerecha:
      return Acotar(QPoint(actual.x() - kPaso, actual.y()), interno);
    case kEsquinaSuperiorIzquierda:
      return QPoint(0, 0);
    case kEsquinaSuperiorDerecha:
      return QPoint(derecha, 0);
    case kEsquinaInferiorDerecha:
      return QPoint(derecha, abajo);
    case kEsquinaInferiorIzquierda:
      return QPoint(0, abajo);
    default:
      return Acotar(actual, interno);
  }
}

QPoint GeometriaViewPort::Acotar(QPoint posicion, QSize interno) {
  // std::clamp needs its lower bound not above the upper, so the panel's size must not be
  // negative, as a default QSize is.
  const int x = std::clamp(posicion.x(), -interno.width(), 0);
  const int y = std::clamp(posicion.y(), -interno.height(), 0);
  return QPoint(x, y);
}
