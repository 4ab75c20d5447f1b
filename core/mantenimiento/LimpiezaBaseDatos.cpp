/*
 * Builds one UPDATE that hides idle items and runs it, reporting through the caller's log
 * function. Ejecutar turns the current time into a cut-off date, puts it in the statement and
 * passes that to ejecutarPaso, which logs the step, its result and the rows affected.
 */
#include "mantenimiento/LimpiezaBaseDatos.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

// 31 May at 16:40 with Meses 3 gives midnight at the start of the last day of February, since
// addMonths stops at the end of a shorter month.
QDateTime LimpiezaBaseDatos::FechaLimite(const QDateTime& Ahora, qint32 Meses) {
  return QDateTime(Ahora.date().addMonths(-Meses), QTime(0, 0));
}

// A movement on or after Limite counts only when one of its four document ids is set. A non-zero
// quantity, negative ones included, also keeps the item visible.
QString LimpiezaBaseDatos::SentenciaOcultarItems(const clsSQLSyntaxEngine& s, const QDateTime& Limite) {
  return QStringLiteral("UPDATE Items SET Oculto = ") + s.sTrue() + QStringLiteral(" WHERE TipoItem = ") +
         QString::number(0) + QStringLiteral(" AND Oculto = ") + s.sFalse() +
         QStringLiteral(" AND NOT EXISTS (SELECT * FROM MovimientoInventario_A WHERE Fecha >= ") + s.Fecha(Limite) +
         QStringLiteral(" AND idItem = Items.idItem AND (idIngreso IS NOT NULL OR idEgreso IS NOT NULL OR idVenta "
                        "IS NOT NULL or idTraslado IS NOT NULL) ) AND NOT EXISTS (SELECT Cantidad FROM Cantidades "
                        "WHERE idItem = Items.idItem AND Cantidad <> 0)");
}

namespace {
bool ejecutarPaso(clsDB& db, const QString& nombre, const QString& sql, const LimpiezaBaseDatos::Bitacora& log) {
  log(QStringLiteral("Procesar elementos: ") + nombre, true);
  qint32 afectados = 0;
  if (!db.EjecutarSQL(sql, &afectados)) {
    log(QStringLiteral(" ..ERROR"), false);
    return false;
  }
  log(QStringLiteral(" ..OK"), false);
  log(QString::number(afectados) + QStringLiteral(" elemento(s) procesados."), true);
  return true;
}
}  // namespace

bool LimpiezaBaseDatos::Ejecutar(clsDB& db, const Opciones& o, const QDateTime& Ahora, const Bitacora& log) {
  const QDateTime limite = FechaLimite(Ahora, o.Meses);
  bool ok = true;
  if (o.ItemsExistenciaCero)
    ok = ejecutarPaso(db, QStringLiteral("Items"), SentenciaOcultarItems(db.Sintaxis(), limite), log) && ok;
  return ok;
}
