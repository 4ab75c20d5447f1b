#pragma once
#include <QtGlobal>

#include "compras/IImpuestosCompra.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"

// The taxes a purchase posts, taken from the purchase window's engine as a
// copy of its own: a credit note negates the copy, never the window's
// engine, so that a new attempt after a failed posting posts the same signs
// again. The withheld amounts follow the supplier's scheme on the copy.
class ImpuestosDocumentoCompra : public IImpuestosCompra {
 public:
  ImpuestosDocumentoCompra(const clsImpuesto& motorVentana, bool notaCredito);

  // False when the copy could not be negated (an overflow).
  bool Preparado() const { return preparado_; }
  const clsImpuesto& Motor() const { return motor_; }

  // The purchase's tax: each class's to the cent, once, as its rows keep it.
  Monto TotalImpuestoGlobal() const override {
    return ImpuestoEnCentimos::DelDocumento(motor_, ImpuestoEnCentimos::DecimalesMoneda());
  }
  Monto TotalRetenciones() const override { return motor_.TotalRetenciones(); }
  bool AgregarEnCompra(clsDB& db, qint32 idCompra) override;
  bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) override;

 private:
  clsImpuesto motor_;
  bool preparado_ = true;
};
