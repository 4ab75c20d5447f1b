#pragma once
#include <QDialog>

#include "labels/BarcodeRenderer.h"

class FiltroCampos;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsEtiquetas;

// "Imprimir Etiquetas" in graphic mode: how many labels, the price list of
// the printed price, the label format (with a live preview of a sample
// label drawn by the engine), the shortest alternate code and the sizes of
// patterns. Its opener gives it the engine, lets it fill its lists, shows
// it modally and reads Aceptado and the controls after it hid itself.
class frmDlgEtiquetas_01 : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTextoAceptar = 101;
  static constexpr int kTextoCancelar = 102;

  explicit frmDlgEtiquetas_01(QWidget* parent = nullptr);
  ~frmDlgEtiquetas_01() override;

  bool Aceptado = false;

  void ClasePadre(clsEtiquetas* motor) { motor_ = motor; }
  clsEtiquetas* ClasePadre() const { return motor_; }
  bool CodigosCargados() const { return codigosCargados_; }

  // The price lists ("DEF" preferred), the four formats with the stored
  // one selected, the two boxes from their options, then the preview.
  void LlenarCodigos();
  // The sample label in the current format.
  void DibujarMuestra();
  // The three options as the dialog leaves them; always true.
  bool ValidarYGuardarOpciones();

  QLabel* lblNumero = nullptr;
  QLineEdit* txtNumero = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* cmbPrecio = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* cmbFormato = nullptr;
  QCheckBox* chkPredeterminar = nullptr;
  QCheckBox* chkMostrarPatrones = nullptr;
  QLabel* lbl3 = nullptr;
  QLabel* pbBArcode = nullptr;
  // Draws the preview's barcode for the engine.
  BarcodeRenderer BarcodeX;
  QPushButton* bAceptar = nullptr;
  QPushButton* bCancelar = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void bAceptar_Click();

  clsEtiquetas* motor_ = nullptr;
  bool codigosCargados_ = false;
  FiltroCampos* filtro_ = nullptr;
};
