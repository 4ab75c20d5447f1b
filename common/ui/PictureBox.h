#pragma once
#include "ZelVuzazirExport.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture box: a background colour, a picture at the top left, and a
// drawing surface that keeps what is drawn on it (the picture services draw
// here). Setting the picture starts the surface afresh from background and
// picture.
class ZEL_VUZAZIR_EXPORT PictureBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
  Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  QPixmap picture() const { return picture_; }
  void setPicture(const QPixmap& picture);

  QColor backColor() const { return fondo_; }
  void setBackColor(const QColor& color);

  // What the box shows, as large as the box.
  QImage& superficie();
  // Back to background and picture.
  void Cls();

  QSize sizeHint() const override { return {48, 48}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPixmap picture_;
  QColor fondo_;
  QImage superficie_;
};
