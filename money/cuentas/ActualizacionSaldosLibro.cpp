/*
 * Each call builds its own CalculoSaldosCuenta, dates it by the session's clock and returns its
 * answer unchanged.
 */
#include "cuentas/ActualizacionSaldosLibro.h"

#include "cuentas/CalculoSaldosCuenta.h"

bool ActualizacionSaldosLibro::ActualizarSaldo(clsDB& db, const SesionCaja& sesion, ClaseCuenta clase,
                                               const QString& codigo) {
  return CalculoSaldosCuenta(db, sesion).CalcularSaldos(clase, sesion.Ahora(), codigo);
}
