#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;

// The clip-art picker: the offered clip arts at 48 pixels, no text; the
// chosen one's base number comes back in PunteroImagen.
class frmSeleccionar : public QDialog {
  Q_OBJECT
 public:
  explicit frmSeleccionar(QWidget* parent = nullptr);

  // The selected clip art's base number once accepted; 0 otherwise.
  int PunteroImagen() const;
  bool Aceptado() const { return aceptado_; }

  // Shows a picker modally; the chosen base number, or 0.
  static int Seleccionar(QWidget* parent = nullptr);

  QListWidget* lv() const { return lv_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  void LlenarCatalogo();
  void Aceptar();
  void Cancelar();

  QListWidget* lv_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  bool aceptado_ = false;
};
