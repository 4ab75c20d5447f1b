/*
 * Builds the shared FROM and WHERE text of the in-stock test, its booleans written by the given
 * engine.
 */
#include "servicios/SerialEnExistencia.h"

#include "clsSQLSyntaxEngine.h"

QString SerialEnExistencia::DesdeDonde(const clsSQLSyntaxEngine& s) {
  // A null Anulado counts as not annulled; the parentheses keep that OR apart from conditions
  // appended later.
  return QStringLiteral("FROM MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M ON "
                        "M.idMovimientoInventario = S.idMovimientoInventario WHERE S.idCiclo IS NULL AND "
                        "S.Faltante = ") +
         s.sFalse() + QStringLiteral(" AND M.Valido = ") + s.sTrue() +
         QStringLiteral(" AND (M.Anulado IS NULL OR M.Anulado = ") + s.sFalse() +
         QStringLiteral(") AND M.Tipo NOT IN (4, 7)");
}
