/*
 * Derives each item's minimum stock from its average daily outflow. RecalcularMinimos walks the
 * departments that ask for it and passes each stocked item, with the department's period and day
 * counts, to CalcularExistenciasMinimas. That method gathers direct movements and use as a
 * component through sumar, one total per unit, then stores the average and two minimums for each
 * unit found. A failure is reported in the result but does not stop the remaining items.
 */
#include "stock/MinimosInventario.h"

#include <cstdlib>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "ServiciosCompania.h"

MinimosInventario::MinimosInventario(clsDB& db, const QString& inventario) : db_(db), inv_(inventario) {
  // An empty inventory means the company's own; it is settled here once, and every query then uses
  // inv_.
  if (inv_.isEmpty()) inv_ = Servicio<ServiciosCompania>()->DatosCompania().Inv;
}

// Adds to what totales already holds, so successive calls build one total per unit. Keys are upper
// case, which merges "Caja" and "CAJA", while orden keeps the first spelling and the order of
// appearance for the updates.
bool MinimosInventario::sumar(const QString& sql, const QVariantList& parametros, const QString& unidadFija,
                              QHash<QString, qint64>& totales, QStringList& orden) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, parametros)) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    // A SUM without GROUP BY returns one row even when nothing matched, with a null total.
    // Skipping it keeps a unit without movements out of orden.
    if (rs.EsNulo(QStringLiteral("Total"))) continue;
    // The component query returns no unit column, so its caller supplies the unit.
    const QString unidad = unidadFija.isEmpty() ? rs.Texto(QStringLiteral("idUnidad")) : unidadFija;
    // Each sum is taken whole before it is added: half a piece sold as a
    // component does not make a piece.
    const qint64 entero = rs.MontoCampo(QStringLiteral("Total")).aEntero64();
    auto it = totales.find(unidad.toUpper());
    if (it == totales.end()) {
      totales.insert(unidad.toUpper(), entero);
      orden << unidad;
    } else {
      *it += entero;
    }
  }
  return true;
}

// Only desde limits the movements. hasta sets the number of days and the date stored as the last
// calculation, so later movements still count.
bool MinimosInventario::CalcularExistenciasMinimas(const QString& idItem, const QDate& desde, const QDate& hasta,
                                                   qint32 diasMinimo1, qint32 diasMinimo2) {
  // From 1 to 31 January is 30 days, as the first day is not counted. Reversed dates give the same
  // number.
  const qint64 dias = std::llabs(desde.daysTo(hasta));
  // dias is the divisor further down, so a period of zero days is refused before anything is read
  // or written.
  if (dias == 0 || !desde.isValid() || !hasta.isValid()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(idItem, false);
  const QVariant inv = s.ValorStrg(inv_, false);
  // Sales and goods exits of this inventory that count, from the start's
  // day on.
  const QString filtro = QStringLiteral(" M.Inv = ? AND M.Tipo IN (1, 2) AND M.Valido = ") + s.sTrue() +
                         QStringLiteral(" AND M.Anulado <> ") + s.sTrue() + QStringLiteral(" AND M.Fecha >= ") +
                         s.Fecha(QDateTime(desde, QTime(0, 0)));

  QHash<QString, qint64> totales;
  QStringList orden;
  if (!sumar(QStringLiteral("SELECT M.idUnidad, SUM(M.Cant) AS Total FROM MovimientoInventario_A M WHERE M.idItem = ? "
                            "AND") +
                 filtro + QStringLiteral(" GROUP BY M.idUnidad"),
             {item, inv}, {}, totales, orden))
    return false;

  // As a component, the item counts in its principal unit of this inventory.
  clsRecordset ppal;
  if (!db_.AbrirRsParam(ppal,
                        QStringLiteral("SELECT idUnidad FROM VistaItemsUnidades WHERE idItem = ? AND Inv = ? AND "
                                       "EsPrincipal = ") +
                            s.sTrue(),
                        {item, inv}))
    return false;
  // Without a principal unit in this inventory, use as a component is left out and the direct
  // movements still count.
  if (!ppal.Eof()) {
    // Three compounds sold with two of the item in each add 6. The total joins any direct
    // movements already held for the principal unit.
    if (!sumar(QStringLiteral("SELECT SUM(M.Cant * D.Cant) AS Total FROM MovimientoInventario_A M INNER JOIN "
                              "MovimientoInventario_CompuestoDetalle_A D ON (D.idMovimientoInventario = "
                              "M.idMovimientoInventario) WHERE D.idItem = ? AND") +
                   filtro,
               {item, inv}, ppal.Texto(QStringLiteral("idUnidad")), totales, orden))
      return false;
  }

  const QString dia = s.Fecha(QDateTime(hasta, QTime(0, 0)));
  // Only units with movements are visited: an item that had none keeps its stored average and
  // minimums, and the method still returns true. A total of 100 over 30 days averages 3, while 20
  // over 30 days averages 0 and so sets both minimums to 0.
  for (const QString& unidad : orden) {
    // Whole units a day: a fraction of a unit a day keeps no stock.
    const qint64 promedio = totales.value(unidad.toUpper()) / dias;
    const QVariant u = s.ValorStrg(unidad, false);
    // A unit without its row in this inventory changes nothing.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidadesInv SET PromedioVentasSalida = ?, "
                                             "DiasCalculoPromedio = ?, UltimoCalculo = ") +
                                  dia + QStringLiteral(" WHERE Inv = ? AND idItem = ? AND idUnidad = ?"),
                              nullptr, {QVariant(promedio), QVariant(dias), inv, item, u}))
      return false;
    // Built on the whole average: at 3 a day, 10 and 20 days give minimums of 30 and 60. Units are
    // written one after another, and the first failure ends the loop.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidadesInv SET ExistenciaMinima = ?, ExistenciaMinima2 = ? "
                                             "WHERE Inv = ? AND idItem = ? AND idUnidad = ?"),
                              nullptr,
                              {QVariant(promedio * diasMinimo1), QVariant(promedio * diasMinimo2), inv, item, u}))
      return false;
  }
  return true;
}

// True means that every query and item succeeded, which includes having no department to process.
bool MinimosInventario::RecalcularMinimos(const Progreso& progreso, QDateTime ahora) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Without a valid time from the caller the database server's clock is used, so stations with
  // different clocks work on the same day. If it cannot be read, nothing is calculated.
  if (!ahora.isValid()) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + s.AhoraServidor() + QStringLiteral(" AS Ahora")) || rs.Eof())
      return false;
    ahora = rs.FechaHora(QStringLiteral("Ahora"));
    if (!ahora.isValid()) return false;
  }
  clsRecordset deps;
  if (!db_.AbrirRs(deps, QStringLiteral("SELECT idDepartamento, DiasCalculoPromedio, DiasMinimo1, DiasMinimo2 FROM "
                                        "Departamentos WHERE CalcularMinimos = ") +
                             s.sTrue() + QStringLiteral(" ORDER BY idDepartamento")))
    return false;
  bool todo = true;
  for (; !deps.Eof(); deps.MoveNext()) {
    const QDate hasta = ahora.date();
    // Each department has its own period: 30 days back from 31 March starts on 1 March. A period
    // of 0 makes both dates equal, and each of its items is then reported as failed.
    const QDate desde = ahora.addDays(-deps.Entero(QStringLiteral("DiasCalculoPromedio"))).date();
    const qint32 d1 = deps.Entero(QStringLiteral("DiasMinimo1"));
    const qint32 d2 = deps.Entero(QStringLiteral("DiasMinimo2"));
    clsRecordset items;
    if (!db_.AbrirRsParam(items,
                          QStringLiteral("SELECT idItem FROM Items WHERE idDepartamento = ? AND Inventariar = ") +
                              s.sTrue() + QStringLiteral(" ORDER BY idItem"),
                          {s.ValorStrg(deps.Texto(QStringLiteral("idDepartamento")), false)})) {
      // One unreadable department spoils the final result but not the work on the others.
      todo = false;
      continue;
    }
    for (; !items.Eof(); items.MoveNext()) {
      const QString codigo = items.Texto(QStringLiteral("idItem"));
      const bool ok = CalcularExistenciasMinimas(codigo, desde, hasta, d1, d2);
      // Called after each item, also a failed one, so the caller can show which items went wrong.
      if (progreso) progreso(QStringLiteral("Procesando Item: ") + codigo, ok);
      todo = todo && ok;
    }
  }
  return todo;
}
