/*
 * Draws list cells from cached, already laid-out texts and works out how tall a cell of several
 * lines must be. paint and sizeHint both break text through LineasEnCelda, so the height asked for
 * matches the lines drawn when the width is the same. paint then fetches each line from
 * TextoCelda, whose cache is shared by all cells and holds texts for one font at a time.
 */
#include "modelo/ui/DelegadoLineasPos.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {
// Room left and right of a cell's text, as the list's style leaves it.
constexpr int kMargen = 3;
// The texts of a long day's sales stay bounded.
constexpr qsizetype kMaximoTextos = 4096;
}  // namespace

// The reference points into textos_, so use it before the next call, which may insert or clear.
const QStaticText& DelegadoLineasPos::TextoCelda(const QString& texto, int ancho, const QFont& fuente) const {
  // The font is not part of Clave, so texts laid out for another font must go before the lookup.
  if (fuente != fuente_) {
    textos_.clear();
    fuente_ = fuente;
  }
  Clave clave{texto, ancho};
  auto it = textos_.constFind(clave);
  if (it != textos_.constEnd()) return *it;
  // Checked only after a miss, so a text already held never empties the cache; a full one is
  // dropped whole.
  if (textos_.size() >= kMaximoTextos) textos_.clear();
  const QFontMetrics fm(fuente);
  QStaticText st(fm.horizontalAdvance(texto) > ancho ? fm.elidedText(texto, Qt::ElideRight, ancho) : texto);
  // Without this, text that looks like markup would be drawn as rich text.
  st.setTextFormat(Qt::PlainText);
  st.prepare(QTransform(), fuente);
  return *textos_.insert(std::move(clave), std::move(st));
}

void DelegadoLineasPos::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect celda = option.rect;
  const QPalette::ColorGroup grupo = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                              : QPalette::Inactive;
  const bool seleccionada = option.state & QStyle::State_Selected;
  QColor colorTexto = option.palette.color(grupo, seleccionada ? QPalette::HighlightedText : QPalette::Text);
  // A selected cell ignores the model's own colours, so the highlight and its text colour stay a
  // matching pair.
  if (seleccionada) {
    painter->fillRect(celda, option.palette.brush(grupo, QPalette::Highlight));
  } else {
    const QVariant fondo = index.data(Qt::BackgroundRole);
    if (fondo.isValid()) painter->fillRect(celda, fondo.value<QBrush>());
    const QVariant frente = index.data(Qt::ForegroundRole);
    if (frente.isValid()) colorTexto = frente.value<QBrush>().color();
  }
  const QString texto = index.data(Qt::DisplayRole).toString();
  if (texto.isEmpty()) return;
  const int ancho = celda.width() - 2 * kMargen;
  if (ancho <= 0) return;
  const QFont& fuente = option.font;
  // A text of several lines wrapped to the cell: a long staff list never
  // hides the item's name nor the person served.
  const QFontMetrics fm(fuente);
  const QStringList lineas = LineasEnCelda(texto, fm, ancho);
  const qreal alto = fm.lineSpacing();
  const Qt::Alignment alineacion = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  qreal y = celda.top() + (celda.height() - alto * lineas.size()) / 2.0;
  painter->save();
  // Wrapped lines can be taller than the cell; the clip keeps them off the neighbouring rows, and
  // restore lifts it.
  painter->setClipRect(celda);
  painter->setFont(fuente);
  painter->setPen(colorTexto);
  for (const QString& linea : lineas) {
    const QStaticText& st = TextoCelda(linea, ancho, fuente);
    const QSizeF tam = st.size();
    // right() is the last pixel inside the cell, hence the + 1: a cell from 10, 100 wide, has
    // right() 109, so text ends at 107 and leaves 3 pixels.
    const qreal x = (alineacion & Qt::AlignRight) ? celda.right() - kMargen - tam.width() + 1 : celda.left() + kMargen;
    const qreal arriba = lineas.size() == 1 ? celda.top() + (celda.height() - tam.height()) / 2.0 : y;
    painter->drawStaticText(QPointF(x, arriba), st);
    y += alto;
  }
  painter->restore();
}

QSize DelegadoLineasPos::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize base = QStyledItemDelegate::sizeHint(option, index);
  const QString texto = index.data(Qt::DisplayRole).toString();
  // Before the cell has a width, the base hint's width is used for wrapping.
  if (texto.contains(QLatin1Char('\n')))
    base.setHeight(std::max(base.height(), AltoEnCelda(texto, QFontMetrics(option.font),
                                                       option.rect.width() > 0 ? option.rect.width() : base.width())));
  return base;
}

QStringList DelegadoLineasPos::LineasEnCelda(const QString& texto, const QFontMetrics& fm, int ancho) {
  // Returned uncut even when too wide; TextoCelda shortens it when painting.
  if (!texto.contains(QLatin1Char('\n'))) return {texto};
  QStringList r;
  for (const QString& parte : texto.split(QLatin1Char('\n'))) {
    QString linea;
    for (const QString& palabra : parte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString junta = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
      // A word opening a line is taken whatever its width, so no empty line precedes it; the last
      // loop cuts it.
      if (linea.isEmpty() || fm.horizontalAdvance(junta) <= ancho) {
        linea = junta;
        continue;
      }
      r << linea;
      linea = palabra;
    }
    // A blank part still adds an empty line: "a\n\nb" gives three.
    r << linea;
  }
  for (QString& l : r)
    if (fm.horizontalAdvance(l) > ancho) l = fm.elidedText(l, Qt::ElideRight, ancho);
  return r;
}

// Takes off the same side margins as paint; three lines spaced 15 need 3 * 15 + 6 = 51 pixels.
int DelegadoLineasPos::AltoEnCelda(const QString& texto, const QFontMetrics& fm, int ancho) {
  return static_cast<int>(LineasEnCelda(texto, fm, ancho - 2 * kMargen).size()) * fm.lineSpacing() + 2 * kMargen;
}
