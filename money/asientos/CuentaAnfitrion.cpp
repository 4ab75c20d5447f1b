#include "asientos/CuentaAnfitrion.h"

#include <QVariant>

#include "clsDB.h"

CuentaAnfitrion::Definicion CuentaAnfitrion::De(Tabla tabla) {
  switch (tabla) {
    case Tabla::Compras:
      return {QStringLiteral("Compras"), QStringLiteral("idCompra"), QStringLiteral("ctIdPlan"),
              QStringLiteral("tcIdCuenta")};
  }
  return {};
}

bool CuentaAnfitrion::Actualizar(clsDB& db, Tabla tabla, qint64 clave, const QString& plan, const QString& cuenta,
                                 bool avisarError) {
  const Definicion d = De(tabla);
  if (d.tabla.isEmpty()) return false;
  // Both or neither: a plan without its account (or the reverse) is no
  // choice.
  if (plan.isEmpty() != cuenta.isEmpty()) return false;
  QString sql = QStringLiteral("UPDATE ") + d.tabla + QStringLiteral(" SET ") + d.campoPlan + QStringLiteral(" = ?, ") +
                d.campoCuenta + QStringLiteral(" = ? WHERE ") + d.campoClave + QStringLiteral(" = ?");
  QVariantList valores;
  if (plan.isEmpty()) {
    valores = {QVariant(QMetaType(QMetaType::QString)), QVariant(QMetaType(QMetaType::QString)), clave};
  } else {
    // Only an account that is there; the account's row is read by the same
    // statement, so a removal running meanwhile waits for it or is seen.
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM PlanesDeCuentaDetalle WHERE idPlan = ? AND idCuentaDetalle = ?)");
    valores = {plan, cuenta, clave, plan, cuenta};
  }
  qint32 filas = 0;
  const bool ok = db.EjecutarSQLParam(sql, &filas, valores, {.avisarError = avisarError});
  return ok && filas == 1;
}
