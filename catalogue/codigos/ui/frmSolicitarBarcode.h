#pragma once
#include <QDialog>

class QLineEdit;

// "Introducir Código de Barras": the barcode of a fiscal ticket, scanned;
// its digits without the check digit are the sale's number.
class frmSolicitarBarcode : public QDialog {
  Q_OBJECT

 public:
  explicit frmSolicitarBarcode(QWidget* parent = nullptr);

  QString CodigoNumericoSalida() const { return salida_; }
  bool ValidarCodigoEscaneado();
  QLineEdit* txtCodigoBarras() const { return codigo_; }
  void bAceptar_Click();
  void bCancelar_Click();

 private:
  QString salida_;
  QLineEdit* codigo_ = nullptr;
};
