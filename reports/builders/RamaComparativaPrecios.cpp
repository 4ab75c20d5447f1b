/*
 * Lists prices that another object computes into a shared temporary table. Preparar lets
 * clsReporteTemporal fill the table under its own run id, moves those rows to an id obtained from
 * the report service, and has Consulta select them by that second id. The order is fixed: the move
 * must happen while the computing object is alive, and the query is built last.
 */
#include "RamaComparativaPrecios.h"

#include <memory>

#include "RegistroRamaReporte2.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/clsReporteTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

void RamaComparativaPrecios::Consulta(const clsSQLSyntaxEngine& s, const QString& instancia,
                                      ConsultaListadoReporte& q) {
  const QString t = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::TablaPrecios);
  const QString descripcion = s.Concat({QStringLiteral("Items.Descripcion"), s.Strg(QStringLiteral(" ("), false),
                                        QStringLiteral("Items.idDepartamento"), s.Strg(QStringLiteral(")"), false)});
  // Takes the table's columns with an asterisk, so a column added to the table reaches the report
  // without a change here. The LEFT JOIN keeps prices whose item is not in Items.
  q << QStringLiteral("SELECT ") + t + QStringLiteral(".*, ") + descripcion +
           QStringLiteral(" AS Descripcion, Items.Descripcion AS Descr, Items.idDepartamento AS Depart FROM ") + t +
           QStringLiteral(" LEFT JOIN Items ON ") + t + QStringLiteral(".idItem = Items.idItem");
  q.Condicion(t + QStringLiteral(".idInstancia = ?"), {instancia});
  q << QStringLiteral(" ORDER BY ") + t + QStringLiteral(".idItem, ") + t + QStringLiteral(".idUnidad, ") + t +
           QStringLiteral(".idRenglon");
}

bool RamaComparativaPrecios::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  // DB() and Sintaxis() are dereferenced below without a test of their own, so this check must
  // stay ahead of them.
  if (!llamada.Sintaxis(true)) return false;
  clsDB& db = *reportes.DB();
  // The window asks its options: never inside an open transaction.
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  const QString tabla = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::TablaPrecios);
  QString instancia;
  {
    // The window's run id goes with this object; once computed, the rows
    // are handed to an instance of the report service.
    clsReporteTemporal temporal(db, reportes.Aplicacion());
    const QString propia = temporal.rTemp_TablaPrecios();
    // Declined or cancelled: nothing to list.
    if (propia.isEmpty()) return false;
    // An empty service id short-circuits the condition, so the UPDATE never moves rows to a blank
    // instance. Both failures share one message.
    instancia = reportes.InstanciaReporteTemporal(tabla);
    if (instancia.isEmpty() ||
        !db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tabla +
                                 QStringLiteral(" SET idInstancia = ? WHERE idInstancia = ?"),
                             nullptr, {instancia, propia})) {
      contexto.Motivo = QStringLiteral("No se pudieron conservar las filas del reporte.");
      return false;
    }
  }
  ConsultaListadoReporte q;
  Consulta(*reportes.Sintaxis(), instancia, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({RamaComparativaPrecios::kNumero}, std::make_shared<RamaComparativaPrecios>());
}  // namespace
