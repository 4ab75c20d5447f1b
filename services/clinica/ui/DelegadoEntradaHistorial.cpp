/*
 * Measures an entry in one place, medir, and uses the result both to paint it and to report its
 * size, so the two agree. The date stands in a left column; the first line, the optional second
 * line and the author are stacked in the right one, each starting below the one before. The entry
 * is as tall as the taller column plus the margins.
 */
#include "clinica/ui/DelegadoEntradaHistorial.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Height offered when measuring, large enough that the width alone decides the wrapping and the
// text reports the height it needs.
constexpr int kAlto = 100000;
}  // namespace

// The measured rectangles, in the same coordinates as the option's, and the fonts used. `detalle`
// and `autor` stay empty when their role is absent.
struct DelegadoEntradaHistorial::Bloques {
  QRect entrada, fecha, principal, detalle, autor;
  QFont normal, negrita;
};

DelegadoEntradaHistorial::DelegadoEntradaHistorial(QObject* parent) : QStyledItemDelegate(parent) {}

QString DelegadoEntradaHistorial::UnSaltoPorLinea(const QString& texto) {
  QString t = texto;
  // The pair has to go first: with lone CRs replaced before it, a CRLF would become two breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

DelegadoEntradaHistorial::Bloques DelegadoEntradaHistorial::medir(const QStyleOptionViewItem& option,
                                                                  const QModelIndex& index) const {
  Bloques b;
  b.normal = option.font;
  b.negrita = option.font;
  b.negrita.setBold(true);
  // The width comes from the item and not from the option, whose rectangle is empty in sizeHint; a
  // missing, zero or negative one becomes 400.
  const int ancho = index.data(RolAncho).toInt() > 0 ? index.data(RolAncho).toInt() : 400;
  const int x = option.rect.x() + kMargen, y = option.rect.y() + kMargen;
  const QFontMetrics fn(b.normal), fb(b.negrita);
  // A longer date mask widens the date column rather than running into
  // the text.
  const int anchoFecha = qMax(kAnchoFecha, fn.horizontalAdvance(index.data(RolFecha).toString()) + 6);
  // With 400 and a date column of 70 the text gets 330. With 80 it gets the minimum of 40, and the
  // entry turns out wider than asked.
  const int anchoTexto = qMax(40, ancho - anchoFecha);
  const bool negrita = index.data(RolNegrita).toBool();
  b.fecha = fn.boundingRect(QRect(x, y, anchoFecha - 6, kAlto), kFlags, index.data(RolFecha).toString());
  // Bold text is wider and may wrap earlier, so it is measured in the font paint will use.
  const QFontMetrics& fp = negrita ? fb : fn;
  b.principal = fp.boundingRect(QRect(x + anchoFecha, y, anchoTexto, kAlto), kFlags,
                                index.data(RolPrincipal).toString());
  // The measured rectangle may be narrower than the column; the full width is restored so that
  // drawing wraps as measuring did.
  b.principal.setWidth(anchoTexto);
  // QRect's bottom is the last row inside it, so the next block starts one below.
  int abajo = b.principal.bottom() + 1;
  if (index.data(RolDetalle).isValid()) {
    b.detalle = fn.boundingRect(QRect(x + anchoFecha, abajo, anchoTexto, kAlto), kFlags,
                                index.data(RolDetalle).toString());
    b.detalle.setWidth(anchoTexto);
    abajo = b.detalle.bottom() + 1;
  }
  if (index.data(RolAutor).isValid()) {
    b.autor = fn.boundingRect(QRect(x + anchoFecha, abajo, anchoTexto, kAlto),
                              Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, index.data(RolAutor).toString());
    // Only the height is kept from the measurement; the full column is needed for the author to
    // align with its right edge.
    b.autor = QRect(x + anchoFecha, abajo, anchoTexto, b.autor.height());
    abajo = b.autor.bottom() + 1;
  }
  // A date that wraps can reach lower than the texts beside it.
  abajo = qMax(abajo, b.fecha.bottom() + 1);
  b.entrada = QRect(option.rect.x(), option.rect.y(), anchoFecha + anchoTexto + 2 * kMargen,
                    abajo - option.rect.y() + kMargen);
  return b;
}

void DelegadoEntradaHistorial::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  // Fills in the item's own font, if it has one, so it must run before medir here and in sizeHint
  // alike.
  initStyleOption(&o, index);
  const Bloques b = medir(o, index);
  painter->save();
  QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
  // The item's own frame and selection, without its text.
  o.text.clear();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
  const bool seleccionada = o.state & QStyle::State_Selected;
  painter->setPen(o.palette.color(seleccionada ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(b.normal);
  painter->drawText(b.fecha, kFlags, index.data(RolFecha).toString());
  painter->setFont(index.data(RolNegrita).toBool() ? b.negrita : b.normal);
  painter->drawText(b.principal, kFlags, index.data(RolPrincipal).toString());
  painter->setFont(b.normal);
  if (index.data(RolDetalle).isValid()) painter->drawText(b.detalle, kFlags, index.data(RolDetalle).toString());
  if (index.data(RolAutor).isValid())
    painter->drawText(b.autor, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, index.data(RolAutor).toString());
  painter->restore();
}

QSize DelegadoEntradaHistorial::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  // Any origin would do, since the size does not depend on the position.
  o.rect = QRect(0, 0, 0, 0);
  return medir(o, index).entrada.size();
}
