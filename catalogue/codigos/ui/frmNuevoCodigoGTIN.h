#pragma once
#include <QDialog>

class QLineEdit;
class QRadioButton;
class clsDB;

// "Seleccionar nuevo código": the new item takes the GTIN found online as
// its code, or a code the user types; a code some item has is refused. The
// choice between the two is remembered on the workstation.
class frmNuevoCodigoGTIN : public QDialog {
  Q_OBJECT

 public:
  explicit frmNuevoCodigoGTIN(clsDB& db, QWidget* parent = nullptr);

  void CodigoGTIN(const QString& codigo);
  QString CodigoGTIN() const { return gtin_; }
  QString CodigoAceptado() const { return aceptado_; }
  bool ValidarNuevoCodigo();

  QRadioButton* OpcionCodigo() const { return op0_; }
  QRadioButton* OpcionGTIN() const { return op1_; }
  QLineEdit* txtCodigo() const { return codigo_; }
  void bAceptar_Click();
  void Cancelar_Click();

 private:
  clsDB& db_;
  QString gtin_;
  QString aceptado_;
  QRadioButton* op0_ = nullptr;
  QRadioButton* op1_ = nullptr;
  QLineEdit* codigo_ = nullptr;
};
