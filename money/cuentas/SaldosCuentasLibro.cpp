/*
 * Marks a party's cached balance as stale or recomputes it, on whichever connection base_ returns
 * at that moment; without a connection or a party code both give false.
 */
#include "cuentas/SaldosCuentasLibro.h"

#include "clsDB.h"
#include "cuentas/CalculoSaldosCuenta.h"

bool SaldosCuentasLibro::Marcar(ClaseCuenta clase, const QString& codigo) {
  clsDB* db = base_ ? base_() : nullptr;
  if (!db || codigo.isEmpty()) return false;
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  // The party code is bound as a parameter, while the table and column names come from
  // DatosClaseCuenta.
  return db->EjecutarSQLParam(QStringLiteral("UPDATE ") + d.tabla + QStringLiteral(" SET HayQueActualizarSaldo = ") +
                                  s.sTrue() + QStringLiteral(" WHERE ") + d.columna +
                                  QStringLiteral(" = ? AND HayQueActualizarSaldo = ") + s.sFalse(),
                              nullptr, {codigo}, {.avisarError = false});
}

bool SaldosCuentasLibro::Actualizar(ClaseCuenta clase, const QString& codigo) {
  clsDB* db = base_ ? base_() : nullptr;
  if (!db || codigo.isEmpty()) return false;
  // Without a session source, a default SesionCaja supplies the clock.
  const SesionCaja s = sesion_ ? sesion_() : SesionCaja{};
  return CalculoSaldosCuenta(*db, s).CalcularSaldos(clase, s.Ahora(), codigo);
}
