#pragma once
#include "computed/DialogoDeclaracionManual.h"

class QWidget;

// The VAT return's manual entry of the previous month as frmDeclaracionManual:
// the window is made for one question, shown modally and gone before the
// amounts are handed back, which were kept when it was accepted.
class DeclaracionManualQt : public DialogoDeclaracionManual {
 public:
  explicit DeclaracionManualQt(QWidget* padre = nullptr) : padre_(padre) {}

  // Declines (false, logged) where there is no screen.
  bool Mostrar(Monto& excedente, Monto& retencion) override;

  // Makes the VAT return's manual entry this window.
  static void Instalar();

 private:
  QWidget* padre_;
};
