#pragma once
#include <QRect>
#include <QSize>

// Placing controls against the edges of a window's usable area as the
// window is resized: the inner area less 12 pixels (180 twips) on every
// side. W and H are the usable width and height; each helper returns the
// control's new rectangle and changes only what it names.
class AnclajeControles {
 public:
  static constexpr int kMargen = 12;
  // Extra room above a bar lying on the window's bottom edge (60 twips).
  static constexpr int kHolguraBarra = 4;

  static QSize AreaUtil(const QSize& interior);

  // Right edge kMargen from the inner right edge.
  static QRect AnclarDerecha(int W, const QRect& c);
  // Bottom edge kMargen from the inner bottom edge.
  static QRect AnclarInferior(int H, const QRect& c);
  // Bottom edge as AnclarInferior, left edge at kMargen.
  static QRect AnclarInferiorIzquierda(int H, const QRect& c);
  // Width W, kMargen from both sides.
  static QRect AnclarAncho(int W, const QRect& c);
  // Bottom-right corner; above a bar of height altoBarra (0: none) that lies
  // on the bottom edge, such as a status bar.
  static QRect AnclarInferiorDerecha(int W, int H, const QRect& c, int altoBarra = 0);
  // Left of r on the same row, with a gap: rows of buttons from right to left.
  static QRect UbicarIzquierdaDe(const QRect& r, const QRect& c, int separacion);
};
