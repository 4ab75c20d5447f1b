/*
 * Lets the table paint itself first and then draws a hint over the viewport while the model has no
 * row; a missing model counts as empty, and the text is worked out anew on every paint.
 */
#include "restaurante/ui/VistaCuentasAbiertas.h"

#include <QPainter>

VistaCuentasAbiertas::VistaCuentasAbiertas(QWidget* parent) : QTableView(parent) {}

QString VistaCuentasAbiertas::TextoVacio() const {
  if (model() && model()->rowCount() > 0) return QString();
  return QStringLiteral("No hay cuentas abiertas. Pulse el botón Refrescar si desea consultar ahora.");
}

void VistaCuentasAbiertas::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  const QString t = TextoVacio();
  if (t.isEmpty()) return;
  QPainter p(viewport());
  p.setPen(palette().color(QPalette::PlaceholderText));
  p.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t);
}
