#pragma once
#include <QDialog>

class FiltroCampos;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsEtiquetas;

// What the two label print dialogs share: the number of labels, the price
// list, the two check boxes and the buttons, made with their names and
// captions; the check of the number on Aceptar; the close box as
// Cancelar. Each dialog lays them out with its own controls.
class DialogoImpresionEtiquetas : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTextoAceptar = 101;
  static constexpr int kTextoCancelar = 102;

  bool Aceptado = false;
  // Accepted with "Vista previa": the labels are to be seen, not printed.
  bool VistaPrevia = false;

  void ClasePadre(clsEtiquetas* motor) { motor_ = motor; }
  clsEtiquetas* ClasePadre() const { return motor_; }

  QLabel* lblNumero = nullptr;
  QLineEdit* txtNumero = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* cmbPrecio = nullptr;
  QCheckBox* chkPredeterminar = nullptr;
  QCheckBox* chkMostrarPatrones = nullptr;
  QPushButton* bAceptar = nullptr;
  QPushButton* bVistaPrevia = nullptr;
  QPushButton* bCancelar = nullptr;

 protected:
  DialogoImpresionEtiquetas(const QString& nombre, QWidget* parent);

  // The dialog's own check and stored options on Aceptar.
  virtual bool ValidarAntesDeAceptar() = 0;
  void closeEvent(QCloseEvent* evento) override;

  clsEtiquetas* motor_ = nullptr;
  FiltroCampos* filtro_ = nullptr;

 private:
  void bAceptar_Click();
};
