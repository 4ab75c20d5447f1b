#pragma once
#include <QtGlobal>

#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "numeros/Monto.h"

class clsImpuesto;

// The taxes of a sale as its receivable carries them: the VAT the customer
// withholds, and one row a tax the sale used (MovimientoCuenta_Impuestos),
// taken from the sale's own tax object as the posting holds it.
class ImpuestosCuentaVenta : public IImpuestosMovimientoCuenta {
 public:
  explicit ImpuestosCuentaVenta(clsImpuesto& motor);

  Monto TotalRetenciones() const override { return retenido_; }
  bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) override;

 private:
  clsImpuesto& motor_;
  Monto retenido_;
};
