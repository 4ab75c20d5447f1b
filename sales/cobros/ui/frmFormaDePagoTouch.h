#pragma once
#include "cobros/ui/frmFormaDePago.h"

class TecladoNumericoPos;

// The payment entry window for touch screens: the same members, rules,
// messages and results as the keyboard window, with always-open lists for
// the payment form and the point, larger controls and an on-screen numeric
// keypad that every field registers with as it takes the focus. Nothing is
// chosen when it opens: the cashier touches a form.
class frmFormaDePagoTouch : public frmFormaDePago {
  Q_OBJECT
 public:
  explicit frmFormaDePagoTouch(QWidget* padre = nullptr, clsDB* db = nullptr,
                               SesionCaja sesion = SesionCaja::DeLaAplicacion());

  TecladoNumericoPos* pbTeclado() const { return teclado_; }

 protected:
  bool Registrar(QWidget* control) override;
  bool SalidaOK() const override;
  QString TextoMontoAlEntrar(const Monto& m) const override;

 private:
  TecladoNumericoPos* teclado_;
};
