#pragma once
#include "cuentas/IImpuestosMovimientoCuenta.h"

class clsImpuesto;

// A note's taxes as its movement carries them: the VAT withheld and the
// breakdown of the note's own tax object, stored per tax for the movement.
class ImpuestosNotaCuenta : public IImpuestosMovimientoCuenta {
 public:
  explicit ImpuestosNotaCuenta(clsImpuesto& motor) : motor_(motor) {}

  Monto TotalRetenciones() const override;
  bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) override;

 private:
  clsImpuesto& motor_;
};
