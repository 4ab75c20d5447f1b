#pragma once
#include <QImage>
#include <QString>

#include <memory>

class EscanerSANE;
class QWidget;

// One image from a scanner or camera, over SANE: whether any device is
// there, the choice of the device and the acquisition of one image
// straight into a picture (never through the clipboard). One object per
// device command. The members show no messages: the window that calls
// them reports a false result.
class clsTWAIN {
 public:
  // Names of the windows the members open, for whoever drives them.
  static constexpr const char* kNombreSeleccion = "frmSeleccionarEscaner";
  static constexpr const char* kNombreProgreso = "frmProgresoEscaneo";

  // Starts the scanner layer and lists its devices.
  clsTWAIN();
  ~clsTWAIN();
  clsTWAIN(const clsTWAIN&) = delete;
  clsTWAIN& operator=(const clsTWAIN&) = delete;

  // True when the scanner layer started and lists at least one device; set
  // once, at creation.
  bool Disponible() const { return disponible_; }
  void Disponible(bool v) { disponible_ = v; }
  // Lets the user choose the device in a list owned by F; true when one was
  // chosen.
  bool VentanaSeleccionarOrigen(QWidget* F);
  // Acquires one image from the chosen device (the first listed when none
  // was chosen) into imagen, under a progress box owned by F whose Cancel
  // stops the device; true on success. imagen is left alone otherwise.
  bool EscanearAImagen(QWidget* F, QImage& imagen);

  // The device chosen; empty before a choice.
  const QString& Origen() const { return origen_; }
  // Why the last acquisition did not end well (for the trace).
  QString UltimoError() const;

 private:
  std::unique_ptr<EscanerSANE> escaner_;
  QString origen_;
  bool disponible_ = false;
};
