/*
 * Default used without an installed implementation: writes nothing and returns false.
 */
#include "cuentas/IActualizacionSaldosCuenta.h"

bool IActualizacionSaldosCuenta::ActualizarSaldo(clsDB&, const SesionCaja&, ClaseCuenta, const QString&) {
  return false;
}
