#pragma once
#include <QPointer>
#include <QWidget>

#include "ICuadroImagen.h"

// A window's picture box for the image store: a label shows the drawing as
// its pixmap, a button as its icon; any other widget shows nothing. The
// widget is not owned; once it is gone the box is empty and size 0.
class CuadroImagenWidget : public ICuadroImagen {
 public:
  explicit CuadroImagenWidget(QWidget* widget) : widget_(widget) {}
  QSize TamanoPixeles() const override;
  void MostrarImagen(const QImage& imagen) override;

 private:
  QPointer<QWidget> widget_;
};
