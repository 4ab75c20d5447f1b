#include "cuentas/ImpuestosNotaCuenta.h"

#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

Monto ImpuestosNotaCuenta::TotalRetenciones() const { return motor_.TotalRetenciones(); }

bool ImpuestosNotaCuenta::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  clsImpuesto filas(motor_);
  if (!filas.Totalizar()) return false;
  const Monto total = filas.MontoTotalConImpuestosAplicados(false);
  if ((cargo_ ? total < Monto() : total > Monto()) && !filas.InvertirSigno()) return false;
  // The movement was inserted in this same transaction: no rows to replace.
  return AlmacenImpuestos::GuardarDocumento(db, filas, AlmacenImpuestos::kMovimientoCuenta, idMovimientoCuenta, true);
}
