#pragma once
#include <QImage>

class QWidget;

// What the acquisition window asks of a scanner or camera, one object per
// device command: whether there is one, the user's choice of the device and
// one image taken straight into a picture.
class IEscanerImagen {
 public:
  virtual ~IEscanerImagen() = default;
  virtual bool Disponible() const = 0;
  virtual bool VentanaSeleccionarOrigen(QWidget* F) = 0;
  virtual bool EscanearAImagen(QWidget* F, QImage& imagen) = 0;
};
