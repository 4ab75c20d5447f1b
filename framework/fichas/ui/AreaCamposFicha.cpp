#include "fichas/ui/AreaCamposFicha.h"

#include <QLayout>
#include <QScrollBar>

AreaCamposFicha::AreaCamposFicha(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("areaCampos"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QSize AreaCamposFicha::acotado(QSize campos) const {
  const int marco = 2 * frameWidth();
  campos += QSize(marco, marco);
  // Fields taller than the bound scroll up and down: room for the bar, so
  // that they never need to scroll sideways as well.
  if (campos.height() > kAltoMaximo) campos.rwidth() += verticalScrollBar()->sizeHint().width();
  if (campos.width() > kAnchoMaximo) campos.rheight() += horizontalScrollBar()->sizeHint().height();
  return campos.boundedTo(QSize(kAnchoMaximo, kAltoMaximo));
}

QSize AreaCamposFicha::sizeHint() const {
  return widget() ? acotado(widget()->sizeHint()) : QScrollArea::sizeHint();
}

QSize AreaCamposFicha::minimumSizeHint() const {
  if (!widget()) return QScrollArea::minimumSizeHint();
  // A layout's minimum (minimumSize of the layout) is what the fields need.
  const QSize minimo = widget()->layout() ? widget()->layout()->minimumSize() : widget()->minimumSizeHint();
  return acotado(minimo.expandedTo(widget()->minimumSize()));
}
