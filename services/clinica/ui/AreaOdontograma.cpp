/*
 * Paints a fixed-size white sheet with a grey frame and two crossing midlines, and turns a left
 * press that reaches the sheet into ClickFuera before the base class handles it.
 */
#include "clinica/ui/AreaOdontograma.h"

#include <QMouseEvent>
#include <QPainter>

AreaOdontograma::AreaOdontograma(QWidget* parent) : QWidget(parent) {
  setFixedSize(kAncho, kAlto);
  setAutoFillBackground(false);
}

void AreaOdontograma::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), Qt::white);
  g.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  // A one-pixel outline runs one pixel beyond its rectangle on the right and bottom, so the
  // rectangle is shrunk to keep it visible.
  g.drawRect(rect().adjusted(0, 0, -1, -1));
  g.drawLine(kMedioVertical, 0, kMedioVertical, height());
  g.drawLine(0, kMedioHorizontal, width(), kMedioHorizontal);
}

void AreaOdontograma::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit ClickFuera();
  QWidget::mousePressEvent(e);
}
