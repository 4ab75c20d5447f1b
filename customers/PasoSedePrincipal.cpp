#include "PasoSedePrincipal.h"

#include <QVariantList>

#include "clsDB.h"

bool PasoSedePrincipal::Asegurar(clsDB& db, const QString& idCliente) {
  // Insert-if-absent naming the branch code, so a second station running
  // the same step at once adds nothing and fails nothing.
  const QString sql = QStringLiteral(
      "INSERT INTO ClientesSedes (idCliente, idSede, EsPrincipal) SELECT idCliente, 'DEF', 1 FROM Clientes "
      "WHERE idCliente = ? AND NOT EXISTS (SELECT 1 FROM ClientesSedes WHERE idCliente = ? AND idSede = 'DEF')");
  return db.EjecutarSQLParam(sql, nullptr, {idCliente, idCliente}, {.avisarError = false});
}
