/*
 * Counts and deletes the partial count rows of one inventory; the deletion checks the right first,
 * then runs in a transaction and reports how many rows went only once that is committed.
 */
#include "ajustes/LimpiezaTomas.h"

#include "clsDB.h"
#include "clsRecordset.h"

// COUNT(*) returns a row even when nothing matches, so an empty inventory gives 0, not nullopt.
std::optional<qint32> LimpiezaTomas::Filas() {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT COUNT(*) AS Filas FROM AjusteInventarioTomas WHERE Inv = ?"),
                        {inventario_}, {.avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.Entero(QStringLiteral("Filas"));
}

TomasInventario::Resultado LimpiezaTomas::Eliminar(const TomasInventario::Verificar& verificar, qint32& borradas,
                                                   QString& motivo) {
  borradas = 0;
  if (!PuedeEliminar(verificar)) {
    motivo = QStringLiteral("No tiene permiso para eliminar las tomas parciales.");
    return TomasInventario::Resultado::Rechazado;
  }
  qint32 filas = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Reset inside the body, so a body run more than once starts from zero.
    filas = 0;
    return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM AjusteInventarioTomas WHERE Inv = ?"), &filas,
                                {inventario_}, {.avisarError = false});
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    motivo = QStringLiteral("No se pudieron eliminar las tomas parciales: ") + db_.UltimoError().text();
    return TomasInventario::Resultado::Fallido;
  }
  borradas = filas;
  return TomasInventario::Resultado::Guardado;
}
