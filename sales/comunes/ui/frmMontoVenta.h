#pragma once
#include <QDialog>
#include <optional>

#include "numeros/Monto.h"

class QLineEdit;
class QPushButton;

// One amount of a sale typed by the user (an exchange factor, a unit cost),
// in the program's number format.
class frmMontoVenta : public QDialog {
  Q_OBJECT
 public:
  frmMontoVenta(const QString& texto, const Monto& valor, QWidget* padre = nullptr);

  QLineEdit* txtMonto() const { return txtMonto_; }
  QPushButton* cmdAceptar() const { return aceptar_; }
  // The amount typed; no value while the text is not an amount.
  std::optional<Monto> Valor() const;

 private:
  QLineEdit* txtMonto_;
  QPushButton* aceptar_;
};
