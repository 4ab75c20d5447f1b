/*
 * Keeps a table's code and state and repaints when either is set. The painting works only from
 * those two, the button's size and palette, and whether it is pressed.
 */
#include "restaurante/ui/BotonMesa.h"

#include <QPainter>

BotonMesa::BotonMesa(const QString& idMesa, QWidget* parent) : QAbstractButton(parent) { EstablecerMesa(idMesa); }

void BotonMesa::EstablecerMesa(const QString& idMesa) {
  idMesa_ = idMesa;
  setText(MapaMesas::Etiqueta(idMesa));
  setObjectName(QStringLiteral("bMesa_") + idMesa);
  update();
}

void BotonMesa::EstablecerEstado(MapaMesas::Estado e) {
  estado_ = e;
  // A disabled button takes no clicks; setting any other state enables it again.
  setEnabled(e != MapaMesas::Inactiva);
  update();
}

QColor BotonMesa::ColorEstado(MapaMesas::Estado e) {
  switch (e) {
    case MapaMesas::Inactiva:
      return QColor(160, 160, 160);
    case MapaMesas::Libre:
      return QColor(40, 160, 60);
    case MapaMesas::Propia:
      return QColor(240, 210, 40);
    case MapaMesas::Proforma:
      return QColor(40, 90, 210);
    case MapaMesas::Ocupada:
      return QColor(200, 40, 40);
  }
  // Reached only by a value outside the enumerators.
  return Qt::gray;
}

void BotonMesa::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect r = rect().adjusted(1, 1, -1, -1);
  p.setPen(isDown() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
  p.setBrush(palette().color(QPalette::Button));
  p.drawRoundedRect(r, 6, 6);
  // The shorter side sets the disc: an 80 x 62 button gives an inner 78 x 60, a disc of 54 and
  // text of 18 pixels, which never drops below 10.
  const int lado = std::min(r.width(), r.height()) - 6;
  const QRect disco(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
  p.setPen(Qt::NoPen);
  p.setBrush(ColorEstado(estado_));
  p.drawEllipse(disco);
  QFont f = font();
  f.setBold(true);
  f.setPixelSize(std::max(10, lado / 3));
  p.setFont(f);
  p.setPen(MapaMesas::TextoBlanco(estado_) ? Qt::white : Qt::black);
  p.drawText(disco, Qt::AlignCenter, text());
}
