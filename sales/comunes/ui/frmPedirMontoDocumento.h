#pragma once
#include <QDialog>

#include <optional>

#include "comunes/MontoTecleado.h"
#include "preguntas/PeticionMonto.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The amount window every document window asks through: the prompt, the
// amount box (a final "%" or "+" for a percentage, "t" for a final total
// when the question allows them; whole numbers only in whole-number mode)
// and accept / cancel. Accept stays disabled while the text is not a valid
// answer.
class frmPedirMontoDocumento : public QDialog {
  Q_OBJECT
 public:
  explicit frmPedirMontoDocumento(const PeticionMonto& peticion, QWidget* padre = nullptr);

  QLineEdit* txtMonto() const { return txtMonto_; }
  QPushButton* cmdAceptar() const { return aceptar_; }
  std::optional<MontoTecleado> Valor() const;

 private:
  PeticionMonto peticion_;
  QLineEdit* txtMonto_;
  QPushButton* aceptar_;
};
