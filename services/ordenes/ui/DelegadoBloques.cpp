/*
 * Draws a list item as three wrapped text blocks on top of the style's own background, and works
 * out the height that item needs. Painting and measuring both take their text, font and rectangle
 * from the same three helpers, so the height reserved is the height drawn. A subclass that changes
 * a block's text therefore changes both at once.
 */
#include "ordenes/ui/DelegadoBloques.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace {
// Used for measuring and for drawing; with different flags the text could wrap into more lines
// than were reserved.
constexpr int kBanderas = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}  // namespace

DelegadoBloques::DelegadoBloques(const Forma& forma, QObject* parent) : QStyledItemDelegate(parent), forma_(forma) {}

QString DelegadoBloques::TextoBloque(const QModelIndex& indice, int bloque) const {
  QString t = indice.data(Qt::UserRole + 1 + bloque).toString();
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

QFont DelegadoBloques::fuente(const QFont& base, int bloque) const {
  QFont f = base;
  if (bloque == forma_.negrita) f.setBold(true);
  return f;
}

// For a width of 100 with padding 2 and margin 2, the text gets 96 pixels and starts at x + 2, 4
// pixels down. An empty text is measured as one space, so it still takes a line's height.
QRect DelegadoBloques::rectangulo(const QFontMetrics& fm, int x, const QString& t, int ancho) const {
  const int interior = ancho - 2 * forma_.relleno;
  const QRect r = fm.boundingRect(QRect(0, 0, interior, 100000), kBanderas, t.isEmpty() ? QStringLiteral(" ") : t);
  return QRect(x + forma_.relleno, forma_.margen + forma_.relleno, interior, r.height());
}

void DelegadoBloques::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcion;
  initStyleOption(&o, indice);
  // With the text cleared, the style paints only the item's background, selection and the like;
  // the blocks go over it.
  o.text.clear();
  const QWidget* w = o.widget;
  QStyle* estilo = w ? w->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  p->save();
  const bool elegido = o.state & QStyle::State_Selected;
  p->setPen(o.palette.color(elegido ? QPalette::HighlightedText : QPalette::Text));
  int x = o.rect.left() + forma_.margen;
  for (int i = 0; i < 3; ++i) {
    const QFont f = fuente(o.font, i);
    p->setFont(f);
    const QString t = TextoBloque(indice, i);
    QRect r = rectangulo(QFontMetrics(f), x, t, forma_.anchos[i]);
    r.translate(0, o.rect.top());
    p->drawText(r, kBanderas, t);
    x += forma_.anchos[i];
  }
  p->restore();
}

QSize DelegadoBloques::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
  int alto = 0;
  for (int i = 0; i < 3; ++i) {
    const QFont f = fuente(opcion.font, i);
    // bottom() is the last pixel inside the rectangle, hence the + 1: a text 30 high starting at 4
    // ends at 33 and gives 34.
    alto = std::max(alto, rectangulo(QFontMetrics(f), 0, TextoBloque(indice, i), forma_.anchos[i]).bottom() + 1);
  }
  return QSize(forma_.anchos[0] + forma_.anchos[1] + forma_.anchos[2] + 2 * forma_.margen,
               alto + forma_.relleno + forma_.margen);
}
