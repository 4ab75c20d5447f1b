#pragma once
#include "cuentas/IImpuestosMovimientoCuenta.h"

class clsImpuesto;

// A note's taxes as its movement carries them: the VAT withheld and the
// breakdown of the note's own tax object, stored per tax for the movement.
//
// The rows carry the document's sign, as a sale's and a purchase's do: a
// debit note, which raises what is owed, positive; a credit note negative.
// The note's tax object may hold either sign (the amount dialog computes
// with the ledger's, a charge negative), so the sign is the note's kind.
class ImpuestosNotaCuenta : public IImpuestosMovimientoCuenta {
 public:
  ImpuestosNotaCuenta(clsImpuesto& motor, bool cargo) : motor_(motor), cargo_(cargo) {}

  Monto TotalRetenciones() const override;
  bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) override;

  // The tax object turned to the document's sign: a charge's (a debit
  // note's) positive, a credit's negative. False when it cannot be totalled.
  static bool ConSignoDelDocumento(clsImpuesto& motor, bool cargo);

 private:
  clsImpuesto& motor_;
  bool cargo_;
};
