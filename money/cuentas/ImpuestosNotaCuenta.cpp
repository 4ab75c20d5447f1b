#include "cuentas/ImpuestosNotaCuenta.h"

#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

Monto ImpuestosNotaCuenta::TotalRetenciones() const { return motor_.TotalRetenciones(); }

bool ImpuestosNotaCuenta::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  // The movement was inserted in this same transaction: no rows to replace.
  return AlmacenImpuestos::GuardarDocumento(db, motor_, AlmacenImpuestos::kMovimientoCuenta, idMovimientoCuenta, true);
}
