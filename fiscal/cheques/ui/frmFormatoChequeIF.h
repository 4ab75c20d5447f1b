#pragma once
#include <QDialog>

#include <array>

#include "cheques/EspaciosChequeIF.h"

class QLineEdit;
class QPushButton;
class clsZelVuzazir;

// The vertical spacing of the five fields a BMC/HKA printer fills on a
// cheque's front, drawn down a mock front. "&Guardar" stores the five
// numbers of this workstation; "&Restablecer" only puts the defaults back
// into the boxes.
class frmFormatoChequeIF : public QDialog {
  Q_OBJECT
 public:
  explicit frmFormatoChequeIF(const clsZelVuzazir& zel, QWidget* parent = nullptr);

  QLineEdit* Frontal(int campo) const { return txtFrontal_[campo]; }  // 0 to 4
  QPushButton* BotonRestablecer() const { return bRestablecer_; }
  QPushButton* BotonGuardar() const { return bGuardar_; }
  QPushButton* BotonCancelar() const { return bCancelar_; }

  void CargarEspacios();
  // False (the focus in the first box that is not a whole number) when
  // nothing was stored.
  bool GuardarEspacios();
  void Restablecer();

 private:
  void MostrarEspacios(const EspaciosChequeIF& e);

  const clsZelVuzazir& zel_;
  std::array<QLineEdit*, EspaciosChequeIF::kCampos> txtFrontal_{};
  QPushButton* bRestablecer_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
