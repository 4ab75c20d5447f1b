#pragma once
#include <QImage>
#include <QSize>

// The picture box of a record window as the image store sees it: its size
// in pixels and what it shows. The windows' layer adapts its label or
// button to it, so the store never touches a widget.
class ICuadroImagen {
 public:
  virtual ~ICuadroImagen() = default;
  virtual QSize TamanoPixeles() const = 0;
  // Shows the drawing, as large as the box; a null image empties the box.
  virtual void MostrarImagen(const QImage& imagen) = 0;
};
