/*
 * Reads inventory snapshots for the builders: the first one within a period, and the quantity of
 * an item and unit in the latest one up to a day. Both work on the context's connection and
 * inventory, and note failed statements in its errors.
 */
#include "InstantaneasTemporal.h"

#include <QSqlQuery>

#include "ContextoReporteTemporal.h"
#include "FuncionesReporteTemporal.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"

// Only the date of Desde enters the search: 5 March 14:00 searches from 5 March 00:00. When a
// snapshot is found, Desde becomes its exact moment and Codigo its code; otherwise both keep the
// caller's values.
bool InstantaneasTemporal::PrimeraInstantaneaDelPeriodo(ContextoReporteTemporal& c, QDateTime& Desde,
                                                        const QDateTime& Hasta, qint32& Codigo, bool* Exito) {
  const clsSQLSyntaxEngine& s = c.db.Sintaxis();
  // The search reaches to the end of Hasta's day; two snapshots of the same
  // moment give the older code.
  const QString sql = s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT Codigo, Fecha FROM InstantaneasInventario WHERE Fecha >= ") +
             s.Fecha(QDateTime(Desde.date(), QTime(0, 0))) + QStringLiteral(" AND Fecha < ") +
             s.Fecha(QDateTime(Hasta.date().addDays(1), QTime(0, 0))) + QStringLiteral(" AND Inv = ") +
             s.Strg(c.Inventario, false) + QStringLiteral(" ORDER BY Fecha ASC, Codigo ASC"));
  clsRecordset rs;
  if (!c.db.AbrirRs(rs, sql, {.avisarError = false})) {
    FuncionesReporteTemporal::AnotarError(c, sql);
    if (Exito) *Exito = false;
    return false;
  }
  if (Exito) *Exito = true;
  if (rs.Eof()) return false;
  Codigo = rs.Entero(QStringLiteral("Codigo"));
  Desde = rs.FechaHora(QStringLiteral("Fecha"));
  return true;
}

// False means a failure, not an absence: an item without a snapshot gives true with zero
// quantities. The outputs are cleared first, so they are zero on every failure too.
bool InstantaneasTemporal::CantidadInstantaneaAlDia(ContextoReporteTemporal& c, const QDate& Dia,
                                                    const QString& idItem, const QString& idUnidad, Monto& Costo,
                                                    qint32& Cantidad, Monto* Total) {
  Costo = Monto();
  Cantidad = 0;
  if (Total) *Total = Monto();
  const clsSQLSyntaxEngine& s = c.db.Sintaxis();
  // The ledger asks once per item and unit of its month: both statements
  // are kept prepared on the connection. The lines are read one by one and
  // summed here, so the total is exact on every engine.
  const QString buscar = s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT I.Codigo FROM InstantaneasInventario I WHERE I.Dia <= ? AND I.Inv = ? AND EXISTS "
                        "(SELECT D.Codigo FROM InstantaneasInventario_Detalle D WHERE D.Codigo = I.Codigo AND "
                        "D.idItem = ? AND D.idUnidad = ?) ORDER BY I.Dia DESC, I.Codigo DESC"));
  const QString lineas = QStringLiteral(
      "SELECT Cantidad FROM InstantaneasInventario_Detalle WHERE Codigo = ? AND idItem = ? AND idUnidad = ?");

  // The EXISTS makes this the latest snapshot that holds the item and unit. With snapshots on days
  // 1 and 5 and the item only in the first, asking for day 6 gives day 1.
  bool hay = false;
  qint32 codigo = 0;
  if (!c.db.SentenciaReutilizableSilenciosa(buscar).Recorrer(
          {QVariant(Dia), c.Inventario, idItem, idUnidad}, [&](const QSqlQuery& q) {
            hay = true;
            codigo = static_cast<qint32>(clsRecordset::LargoDe(q.value(0)));
          })) {
    FuncionesReporteTemporal::AnotarError(c, buscar);
    return false;
  }
  if (!hay) return true;

  Monto suma;
  bool cabe = true;
  if (!c.db.SentenciaReutilizableSilenciosa(lineas).Recorrer({codigo, idItem, idUnidad}, [&](const QSqlQuery& q) {
        // When sumar gives no value, suma keeps its last sum and the reading goes on; cabe records
        // that the sum is incomplete, so it is refused below.
        const std::optional<Monto> r = suma.sumar(clsRecordset::MontoDe(q.value(0)));
        if (r) suma = *r;
        else cabe = false;
      })) {
    FuncionesReporteTemporal::AnotarError(c, lineas);
    return false;
  }
  const std::optional<qint32> entero = suma.aEntero32();
  if (!cabe || !entero) {
    const QString linea = QStringLiteral("La existencia de la instantánea %1 para %2 (%3) no es una cantidad válida.")
                              .arg(QString::number(codigo), idItem, idUnidad);
    // Noted once per distinct text, as the same item may be asked for repeatedly.
    if (!c.Errores.contains(linea)) c.Errores << linea;
    return false;
  }
  // Written only after the checks, so a partial sum never reaches the caller.
  Cantidad = *entero;
  if (Total) *Total = suma;
  return true;
}
