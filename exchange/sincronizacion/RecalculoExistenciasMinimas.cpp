/*
 * Walks the departments flagged for calculation and hands each stocked item to MinimosInventario
 * with the department's date range and its two day counts. The departments, and then each
 * department's items, are read into lists first, so no recordset opened here is still in use while
 * an item is calculated. One flag, bandera, carries the outcome: reset for each department, it
 * decides both whether the walk goes on and what the run returns.
 */
#include "sincronizacion/RecalculoExistenciasMinimas.h"

#include <QList>
#include <QStringList>

#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/ProgresoEnHilo.h"
#include "stock/MinimosInventario.h"

namespace {
// What one department contributes: the days the average looks back over and the two day counts
// passed on for the minimums.
struct Departamento {
  QString id;
  qint32 diasPromedio = 0;
  qint32 diasMinimo1 = 0;
  qint32 diasMinimo2 = 0;
};
}  // namespace

RecalculoExistenciasMinimas::RecalculoExistenciasMinimas(clsDB& db, IProgresoProceso& progreso,
                                                         const QString& inventario)
    : db_(db), progreso_(progreso), inventario_(inventario) {}

bool RecalculoExistenciasMinimas::RecalcularExistenciasMinimas(QDateTime ahora) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  progreso_.TituloProceso(QStringLiteral("Espere mientras se recalcula la existencia mínima"));
  QList<Departamento> departamentos;
  {
    clsRecordset rs;
    if (!db_.AbrirRs(rs,
                     QStringLiteral("SELECT idDepartamento, DiasCalculoPromedio, DiasMinimo1, DiasMinimo2 FROM "
                                    "Departamentos WHERE CalcularMinimos = ") +
                         s.sTrue() + QStringLiteral(" ORDER BY idDepartamento"),
                     {.soloAvance = true})) {
      // Each way out of this method makes this call, so the bar is not left on by an early return.
      progreso_.IniciarProgreso(100, true);
      return false;
    }
    for (; !rs.Eof(); rs.MoveNext())
      departamentos.append({rs.Texto(QStringLiteral("idDepartamento")),
                            rs.Entero(QStringLiteral("DiasCalculoPromedio")), rs.Entero(QStringLiteral("DiasMinimo1")),
                            rs.Entero(QStringLiteral("DiasMinimo2"))});
  }
  // An invalid ahora is replaced by the database server's clock, read once so that all departments
  // are measured from the same moment. A query that fails, gives no row or gives no valid date
  // ends the run.
  if (!ahora.isValid()) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + s.AhoraServidor() + QStringLiteral(" AS Ahora")) || rs.Eof() ||
        !(ahora = rs.FechaHora(QStringLiteral("Ahora"))).isValid()) {
      progreso_.IniciarProgreso(100, true);
      return false;
    }
  }
  MinimosInventario minimos(db_, inventario_);
  progreso_.IniciarProgreso(static_cast<qint32>(departamentos.size()), false);
  // With no departments the loop is skipped and this initial true is the result.
  bool bandera = true;
  for (const Departamento& d : departamentos) {
    bandera = false;
    if (d.diasPromedio <= 0) {
      // A period of no days gives no average: the department is refused
      // rather than each of its items failing.
      progreso_.AgregarLog(QStringLiteral("Departamento ") + d.id +
                           QStringLiteral(": los días para el cálculo del promedio deben ser mayores que cero"));
      progreso_.LogOK(false);
      progreso_.AvanzarProgreso(1, true);
      break;
    }
    // For example, 30 days counted back from 31 March give 1 March.
    const QDate desde = ahora.addDays(-d.diasPromedio).date();
    QStringList items;
    {
      clsRecordset rs;
      // If this query cannot be opened, bandera stays false and the list empty, so the run ends
      // once the bar has advanced.
      if (db_.AbrirRs(rs,
                      QStringLiteral("SELECT idItem FROM Items WHERE idDepartamento = ") + s.Strg(d.id, false) +
                          QStringLiteral(" AND Inventariar = ") + s.sTrue() + QStringLiteral(" ORDER BY idItem"),
                      {.soloAvance = true})) {
        for (; !rs.Eof(); rs.MoveNext()) items << rs.Texto(QStringLiteral("idItem"));
        // Nothing to calculate is no failure: the run goes on.
        if (items.isEmpty()) bandera = true;
      }
    }
    // One calculated item is enough to go on: item outcomes of false, true, false close their
    // lines as error, OK, OK and leave bandera true.
    for (const QString& item : items) {
      progreso_.AgregarLog(QStringLiteral("Procesando Item: ") + item);
      if (minimos.CalcularExistenciasMinimas(item, desde, ahora.date(), d.diasMinimo1, d.diasMinimo2)) bandera = true;
      // Once an item of the department was calculated, the later ones say
      // " ...OK" whatever their own outcome.
      progreso_.LogOK(bandera);
    }
    progreso_.AvanzarProgreso(1, true);
    if (!bandera) break;
  }
  progreso_.IniciarProgreso(100, true);
  return bandera;
}

void RecalculoExistenciasMinimas::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::RecalcularMinimos, [](ContextoProceso& c, const ArgumentosProceso&) {
    // The branch's inventory is read here, on the window's thread.
    const QString inv = Servicio<ServiciosCompania>()->DatosCompania().Inv;
    // The work holds inv by reference, so it relies on Ejecutar returning only after the work has
    // ended.
    return ProgresoEnHilo::Ejecutar(c, QStringLiteral("RecalcularMinimos"), [&](clsDB& db, IProgresoProceso& p) {
      return RecalculoExistenciasMinimas(db, p, inv).RecalcularExistenciasMinimas();
    });
  });
}
