/*
 * Stores a note's tax rows for its movement after turning their total to the sign its kind
 * requires.
 */
#include "cuentas/ImpuestosNotaCuenta.h"

#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

Monto ImpuestosNotaCuenta::TotalRetenciones() const { return motor_.TotalRetenciones(); }

bool ImpuestosNotaCuenta::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  // The sign is turned on this copy, not on motor_ itself.
  clsImpuesto filas(motor_);
  if (!ConSignoDelDocumento(filas, cargo_)) return false;
  // The movement was inserted in this same transaction: no rows to replace.
  return AlmacenImpuestos::GuardarDocumento(db, filas, AlmacenImpuestos::kMovimientoCuenta, idMovimientoCuenta, true);
}

bool ImpuestosNotaCuenta::ConSignoDelDocumento(clsImpuesto& motor, bool cargo) {
  if (!motor.Totalizar()) return false;
  const Monto total = motor.MontoTotalConImpuestosAplicados(false);
  // A charge totalling -116 is inverted, as is a credit totalling 116; a total of 0 passes
  // unchanged.
  return !(cargo ? total < Monto() : total > Monto()) || motor.InvertirSigno();
}
