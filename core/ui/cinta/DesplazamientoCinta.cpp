#include "ui/cinta/DesplazamientoCinta.h"

#include <QScrollBar>

DesplazamientoCinta::DesplazamientoCinta(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("DesplazamientoCinta"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int DesplazamientoCinta::alto() const {
  const int grupos = widget() ? widget()->sizeHint().height() : 0;
  return grupos + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
}

QSize DesplazamientoCinta::sizeHint() const {
  // The scroll area's own width, which stops well short of a long tab.
  return {QScrollArea::sizeHint().width(), alto()};
}

QSize DesplazamientoCinta::minimumSizeHint() const {
  // Narrow as a single group's first button; the rest is reached by scrolling.
  return {QScrollArea::minimumSizeHint().width(), alto()};
}
