/*
 * Lets the style draw the item's background, then places a swatch and three text columns from left
 * to right, each starting where the previous one ended. sizeHint adds up the same fonts and
 * margins without painting, so a change to the layout in paint has to be made there too.
 */
#include "clinica/ui/DelegadoAnotacionesOdontograma.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int kAnchoMuestra = 25, kMargenMuestra = 5, kMargen = 4;

QFont negrita(QFont f) {
  f.setBold(true);
  return f;
}
QFont cursiva(QFont f) {
  f.setItalic(true);
  return f;
}

}  // namespace

QStringList DelegadoAnotacionesOdontograma::Lineas(const QString& texto) {
  // Splitting an empty text would give one empty line; here it gives none.
  if (texto.isEmpty()) return {};
  // The pair comes first in the pattern so that it counts once: "a\r\nb" gives two lines, not
  // three.
  static const QRegularExpression kFinLinea(QStringLiteral("\r\n|\r|\n"));
  return texto.split(kFinLinea);
}

void DelegadoAnotacionesOdontograma::paint(QPainter* g, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  // Emptied so that the style draws the background and selection without the display text under
  // the columns.
  o.text.clear();
  const QWidget* w = option.widget;
  QStyle* estilo = w ? w->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, g, w);

  g->save();
  const bool elegida = option.state & QStyle::State_Selected;
  const QColor texto = option.palette.color(elegida ? QPalette::HighlightedText : QPalette::Text);
  QRect r = option.rect;
  // With a font 16 pixels high the swatch is 16 + 8 - 10 + 4 = 18 pixels tall.
  const QRect muestra(r.left() + kMargenMuestra, r.top() + kMargenMuestra, kAnchoMuestra,
                      option.fontMetrics.height() + 2 * kMargen - 2 * kMargenMuestra + 4);
  const QColor color = QColor::fromString(index.data(RolColor).toString());
  // A missing or unreadable colour gives a white swatch.
  g->fillRect(muestra, color.isValid() ? color : QColor(Qt::white));
  int x = muestra.right() + 1 + kMargenMuestra;

  // Draws one column as wide as its longest line and moves `x` past it, so the order of the calls
  // below is the order of the columns.
  const auto escribir = [&](const QFont& f, const QColor& c, const QString& t) {
    const QFontMetrics m(f);
    const QStringList lineas = Lineas(t);
    int ancho = 0;
    for (const QString& l : lineas) ancho = qMax(ancho, m.horizontalAdvance(l));
    g->setFont(f);
    g->setPen(c);
    int y = r.top() + kMargen;
    for (const QString& l : lineas) {
      g->drawText(QRect(x + kMargen, y, ancho + 1, m.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                  l);
      y += m.height();
    }
    x += ancho + 2 * kMargen;
  };
  escribir(negrita(option.font), texto, index.data(RolTitulo).toString());
  escribir(cursiva(option.font), elegida ? texto : QColor(0x44, 0x44, 0x44), index.data(RolEstado).toString());
  escribir(option.font, texto, index.data(RolAnotacion).toString());
  g->restore();
}

QSize DelegadoAnotacionesOdontograma::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QFontMetrics m(option.font);
  // An empty annotation still needs one line, for the title and the state.
  const qsizetype lineas = qMax<qsizetype>(1, Lineas(index.data(RolAnotacion).toString()).size());
  // The fixed part is 25 + 10 + 24 = 59 pixels: the swatch, its margins and both margins of three
  // columns.
  const int ancho = kAnchoMuestra + 2 * kMargenMuestra +
                    QFontMetrics(negrita(option.font)).horizontalAdvance(index.data(RolTitulo).toString()) +
                    QFontMetrics(cursiva(option.font)).horizontalAdvance(index.data(RolEstado).toString()) + 6 * kMargen;
  return {ancho, static_cast<int>(lineas) * m.height() + 2 * kMargen};
}
