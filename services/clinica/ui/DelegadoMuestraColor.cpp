/*
 * Lets the style draw the item's background, then puts a swatch and the name over it. The name is
 * saved from the prepared option before text and icon are removed, so that the style does not draw
 * them as well. ColorDe chooses the swatch: an invalid colour means the crossed one.
 */
#include "clinica/ui/DelegadoMuestraColor.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "clinica/NuevoEstadoOdontograma.h"

QColor DelegadoMuestraColor::ColorDe(const QModelIndex& indice) {
  const QString codigo = indice.data(Qt::UserRole).toString().trimmed();
  // QColor also reads other lengths after the "#", such as three digits, so the catalogue's own
  // test decides first.
  if (!NuevoEstadoOdontograma::ColorValido(codigo)) return {};
  return QColor(QLatin1Char('#') + codigo);
}

void DelegadoMuestraColor::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcion;
  initStyleOption(&o, indice);
  const QString nombre = o.text;
  o.text.clear();
  o.icon = QIcon();
  o.features &= ~QStyleOptionViewItem::HasDecoration;
  const QWidget* w = o.widget;
  QStyle* estilo = w ? w->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  p->save();
  // Centred on the row: in one 20 pixels high starting at 0 the centre is 9, and the swatch covers
  // rows 2 to 15.
  const QRect muestra(o.rect.left() + kMargen, o.rect.center().y() - kAltoMuestra / 2, kAnchoMuestra, kAltoMuestra);
  const QColor c = ColorDe(indice);
  p->setPen(o.palette.color(QPalette::Text));
  if (c.isValid()) {
    p->fillRect(muestra, c);
    p->drawRect(muestra.adjusted(0, 0, -1, -1));
  } else {
    p->drawRect(muestra.adjusted(0, 0, -1, -1));
    p->drawLine(muestra.topLeft(), muestra.bottomRight());
  }
  const bool elegido = o.state & QStyle::State_Selected;
  p->setPen(o.palette.color(elegido ? QPalette::HighlightedText : QPalette::Text));
  // In a row 200 wide starting at 0 the swatch ends at 27, the name starts at 34 and 166 pixels
  // remain, up to the row's last one.
  const QRect texto(muestra.right() + 1 + kMargen * 2, o.rect.top(), o.rect.right() - muestra.right() - kMargen * 2,
                    o.rect.height());
  p->drawText(texto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, nombre);
  p->restore();
}

QSize DelegadoMuestraColor::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
  const QFontMetrics fm(opcion.font);
  const QString nombre = indice.data(Qt::DisplayRole).toString();
  // The four margins are one before the swatch, two between it and the name, and one after the
  // name.
  return QSize(kAnchoMuestra + 4 * kMargen + fm.horizontalAdvance(nombre),
               std::max(kAltoMuestra, fm.height()) + 2 * kMargen);
}
