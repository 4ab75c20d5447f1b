#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// The arithmetic of the touch scrolling view port, in pixels: where its eight
// scroll bars and its clipping container go inside the frame, which bars make
// sense for the panel's size, where a bar press moves the panel and how a
// position is kept within bounds. The scroll position is the panel's left
// and top inside the container: 0, 0 unscrolled, negative when scrolled.
class GeometriaViewPort {
 public:
  // The bars, by index: up, down, left, right, then the corners top-left,
  // top-right, bottom-right, bottom-left.
  enum Boton : int {
    kArriba = 0,
    kAbajo = 1,
    kIzquierda = 2,
    kDerecha = 3,
    kEsquinaSuperiorIzquierda = 4,
    kEsquinaSuperiorDerecha = 5,
    kEsquinaInferiorDerecha = 6,
    kEsquinaInferiorIzquierda = 7,
  };
  static constexpr int kCantidadBotones = 8;
  // Thickness of every bar.
  static constexpr int kGrosor = 30;
  // Distance of one press of a bar.
  static constexpr int kPaso = 60;

  struct Desborde {
    bool horizontal = false;
    bool vertical = false;
    bool alguno() const { return horizontal || vertical; }
  };

  // The bars in index order for a frame of that size.
  static std::array<QRect, kCantidadBotones> Botones(QSize marco);
  static QRect Contenedor(QSize marco);

  // A panel of the container's own size does not overflow it.
  static Desborde Desbordes(QSize contenedor, QSize interno);
  static bool BotonHabilitado(int indice, Desborde d);

  // Where a press of the bar puts the panel. Up, down, left and right go
  // one step and then through the bounds; the corners place the panel
  // directly, a corner of the panel on the container's; any other index
  // only applies the bounds to the current position.
  static QPoint PosicionTrasBoton(int indice, QPoint actual, QSize contenedor, QSize interno);

  // The panel may go no further right or down than 0, 0 and no further left
  // or up than its own width and height: its far edge may reach the
  // container's near edge. Each direction on its own.
  static QPoint Acotar(QPoint posicion, QSize interno);
};
