#pragma once
#include <QImage>

class QWidget;

// One image from a scanner or camera, over SANE: whether any device is
// there, the choice of the device and the acquisition of one image
// straight into a picture (never through the clipboard). One object per
// device command.
class clsTWAIN {
 public:
  clsTWAIN();
  ~clsTWAIN();
  clsTWAIN(const clsTWAIN&) = delete;
  clsTWAIN& operator=(const clsTWAIN&) = delete;

  // True when the scanner layer is there; set once, at creation.
  bool Disponible() const { return disponible_; }
  void Disponible(bool v) { disponible_ = v; }
  // Lets the user choose the device; true when one was chosen.
  bool VentanaSeleccionarOrigen(QWidget* F);
  // Acquires one image from the chosen device into imagen; true on success.
  bool EscanearAImagen(QWidget* F, QImage& imagen);

 private:
  bool disponible_ = false;
};
