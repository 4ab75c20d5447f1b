/*
 * Paints a fixed-size sketch of a sheet corner with up to four labels and six lettered distances.
 * Each paint starts from the palette, the font and constant pixel lengths, so the picture never
 * follows the values a user enters. The labels are drawn first, and the arrows are then laid over
 * them from the same lengths.
 */
#include "DiagramaMedidasEtiquetas.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// An arrow between two points with a letter at its middle.
void cota(QPainter& p, QPointF a, QPointF b, const QString& letra, bool letraArriba) {
  p.drawLine(a, b);
  const QPointF d = b - a;
  const bool horizontal = qAbs(d.x()) > qAbs(d.y());
  const qreal s = 3;
  // The sign points from the tip towards the arrow's body, so `a` must be the left or upper end;
  // swapped ends would turn both heads inward.
  auto punta = [&](QPointF en, qreal signo) {
    QPainterPath t;
    if (horizontal) {
      t.moveTo(en);
      t.lineTo(en + QPointF(signo * s * 1.6, -s));
      t.lineTo(en + QPointF(signo * s * 1.6, s));
    } else {
      t.moveTo(en);
      t.lineTo(en + QPointF(-s, signo * s * 1.6));
      t.lineTo(en + QPointF(s, signo * s * 1.6));
    }
    t.closeSubpath();
    p.fillPath(t, p.pen().color());
  };
  punta(a, 1);
  punta(b, -1);
  const QPointF m = (a + b) / 2;
  // The letter's 16 × 14 box sits beside the middle of the line: above or below a horizontal one,
  // left or right of a vertical one.
  const QRectF caja = horizontal ? QRectF(m.x() - 8, letraArriba ? m.y() - 15 : m.y() + 1, 16, 14)
                                 : QRectF(letraArriba ? m.x() - 17 : m.x() + 2, m.y() - 7, 16, 14);
  p.drawText(caja, Qt::AlignCenter, letra);
}

}  // namespace

DiagramaMedidasEtiquetas::DiagramaMedidasEtiquetas(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Image1"));
  // With the fixed policy a layout keeps to sizeHint(), which the constant lengths in paintEvent()
  // are made to fit.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DiagramaMedidasEtiquetas::sizeHint() const { return {228, 176}; }

void DiagramaMedidasEtiquetas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  // The sheet's top left corner.
  const QPointF hoja(16, 16);
  const qreal a = 24, b = 22, c = 72, d = 44, e = 84, f = 56;
  QPen borde(palette().text().color(), 1);
  p.setPen(borde);
  p.drawLine(hoja, hoja + QPointF(width() - 20, 0));
  p.drawLine(hoja, hoja + QPointF(0, height() - 20));
  // Four labels: two across (pitch E), two down (pitch F).
  p.setBrush(palette().alternateBase());
  for (int fila = 0; fila < 2; ++fila)
    for (int col = 0; col < 2; ++col) {
      const QRectF r(hoja.x() + a + col * e, hoja.y() + b + fila * f, c, d);
      // A label that would cross the 2-pixel margin is left out whole. At 228 × 176 the last one
      // ends at x = 16 + 24 + 84 + 72 = 196 and y = 138, so all four appear.
      if (r.right() > width() - 2 || r.bottom() > height() - 2) continue;
      p.drawRoundedRect(r, 4, 4);
    }
  p.setBrush(Qt::NoBrush);
  QFont letra = font();
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(QPen(palette().highlight().color(), 1));
  const qreal x0 = hoja.x() + a, y0 = hoja.y() + b;
  cota(p, QPointF(hoja.x(), y0 + d / 2), QPointF(x0, y0 + d / 2), QStringLiteral("A"), true);
  cota(p, QPointF(x0 + c / 2, hoja.y()), QPointF(x0 + c / 2, y0), QStringLiteral("B"), true);
  cota(p, QPointF(x0, y0 + 8), QPointF(x0 + c, y0 + 8), QStringLiteral("C"), false);
  cota(p, QPointF(x0 + c - 8, y0), QPointF(x0 + c - 8, y0 + d), QStringLiteral("D"), true);
  // E and F run from one label's edge to the same edge of the next, so they include the gap: 84 -
  // 72 leaves 12 pixels across.
  cota(p, QPointF(x0, y0 + f + d + 8), QPointF(x0 + e, y0 + f + d + 8), QStringLiteral("E"), false);
  cota(p, QPointF(x0 + e + c + 6, y0), QPointF(x0 + e + c + 6, y0 + f), QStringLiteral("F"), false);
}
