#include "clinica/ui/DelegadoCitaEspecialista.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "clinica/CitasEspecialista.h"

namespace {

constexpr int kRoles[3] = {DelegadoCitaEspecialista::RolFechaHora, DelegadoCitaEspecialista::RolNombre,
                           DelegadoCitaEspecialista::RolActividad};
constexpr int kBanderas = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont fuenteBloque(const QFont& base, int i) {
  QFont f = base;
  if (i == 1) f.setBold(true);
  return f;
}

}  // namespace

QString DelegadoCitaEspecialista::Texto(const QModelIndex& indice, int i) {
  return CitasEspecialista::SaltosDeLinea(indice.data(kRoles[i]).toString());
}

QRect DelegadoCitaEspecialista::bloque(const QFontMetrics& fm, int x, const QString& t, int ancho) {
  const int interior = ancho - 2 * kRelleno;
  const QRect r = fm.boundingRect(QRect(0, 0, interior, 100000), kBanderas, t.isEmpty() ? QStringLiteral(" ") : t);
  return QRect(x + kRelleno, kMargen + kRelleno, interior, r.height());
}

void DelegadoCitaEspecialista::paint(QPainter* p, const QStyleOptionViewItem& opcion,
                                     const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcion;
  initStyleOption(&o, indice);
  o.text.clear();
  const QWidget* w = o.widget;
  QStyle* estilo = w ? w->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  p->save();
  const bool elegido = o.state & QStyle::State_Selected;
  p->setPen(o.palette.color(elegido ? QPalette::HighlightedText : QPalette::Text));
  int x = o.rect.left() + kMargen;
  for (int i = 0; i < 3; ++i) {
    const QFont f = fuenteBloque(o.font, i);
    p->setFont(f);
    const QString t = Texto(indice, i);
    QRect r = bloque(QFontMetrics(f), x, t, kAnchos[i]);
    r.translate(0, o.rect.top());
    p->drawText(r, kBanderas, t);
    x += kAnchos[i];
  }
  p->restore();
}

QSize DelegadoCitaEspecialista::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
  int alto = 0;
  for (int i = 0; i < 3; ++i) {
    const QFont f = fuenteBloque(opcion.font, i);
    alto = std::max(alto, bloque(QFontMetrics(f), 0, Texto(indice, i), kAnchos[i]).bottom() + 1);
  }
  return QSize(kAnchos[0] + kAnchos[1] + kAnchos[2] + 2 * kMargen, alto + kRelleno + kMargen);
}
