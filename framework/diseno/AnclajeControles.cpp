/*
 * Computes new control rectangles by plain arithmetic, with no state and no widget touched.
 * Callers first reduce the inner size with AreaUtil, then pass that width and height to the other
 * helpers, which add the margin back.
 */
#include "diseno/AnclajeControles.h"

QSize AnclajeControles::AreaUtil(const QSize& interior) {
  return {interior.width() - 2 * kMargen, interior.height() - 2 * kMargen};
}

QRect AnclajeControles::AnclarDerecha(int W, const QRect& c) {
  QRect r = c;
  // With an inner width of 400, W is 376; a control 80 wide goes to 376 + 12 - 80 = 308 and ends
  // at 388.
  r.moveLeft(W + kMargen - c.width());
  return r;
}

QRect AnclajeControles::AnclarInferior(int H, const QRect& c) {
  QRect r = c;
  r.moveTop(H + kMargen - c.height());
  return r;
}

QRect AnclajeControles::AnclarInferiorIzquierda(int H, const QRect& c) {
  QRect r = AnclarInferior(H, c);
  r.moveLeft(kMargen);
  return r;
}

QRect AnclajeControles::AnclarAncho(int W, const QRect& c) {
  return {kMargen, c.top(), W, c.height()};
}

QRect AnclajeControles::AnclarInferiorDerecha(int W, int H, const QRect& c, int altoBarra) {
  QRect r = c;
  // Above a bar the gap is 12 - 4 = 8 pixels instead of 12.
  if (altoBarra > 0)
    r.moveTop(H + kMargen + kHolguraBarra - c.height() - altoBarra);
  else
    r.moveTop(H + kMargen - c.height());
  return AnclarDerecha(W, r);
}

QRect AnclajeControles::UbicarIzquierdaDe(const QRect& r, const QRect& c, int separacion) {
  QRect n = c;
  n.moveTopLeft({r.left() - separacion - c.width(), r.top()});
  return n;
}
