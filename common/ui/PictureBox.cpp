/*
 * Keeps the content in an image that each paint copies to the screen, so what is drawn on it
 * survives repaints until Cls rebuilds it.
 */
#include "ui/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), fondo_(palette().color(QPalette::Window)) {}

void PictureBox::setPicture(const QPixmap& picture) {
  picture_ = picture;
  Cls();
}

void PictureBox::setBackColor(const QColor& color) {
  fondo_ = color;
  Cls();
}

// Growing from 48x48 to 60x60 keeps the old pixels at the top left and fills the new margin with
// the background; shrinking crops them.
QImage& PictureBox::superficie() {
  if (superficie_.size() != size()) {
    QImage nueva(size(), QImage::Format_RGB32);
    nueva.fill(fondo_);
    if (!superficie_.isNull()) {
      QPainter p(&nueva);
      p.drawImage(0, 0, superficie_);
    }
    superficie_ = nueva;
  }
  return superficie_;
}

void PictureBox::Cls() {
  superficie_ = QImage(size(), QImage::Format_RGB32);
  superficie_.fill(fondo_);
  if (!picture_.isNull()) {
    QPainter p(&superficie_);
    p.drawPixmap(0, 0, picture_);
  }
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, superficie());
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  superficie();
}
