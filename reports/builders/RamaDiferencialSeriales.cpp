/*
 * Asks for a period, has the serials' pairs computed into a work table, and leaves in the run
 * context a query that reads them back. Preparar sets the order: dialog first, then the fill, then
 * Consulta, because the listing needs the run id that the fill returns. That id is the only link
 * between the stored rows and the query. The static object at the end registers the branch when
 * the program loads.
 */
#include "RamaDiferencialSeriales.h"

#include <memory>

#include <QDateTime>

#include "CadenasReportes.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/DiferencialCostosSeriales.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// "Rango de Fecha de Salida de artículos"
constexpr int kTituloPeriodo = 36717;
}  // namespace

// For brand ACME and description Drill the text reads "ACME: Drill"; for brand DEF it is just
// "Drill".
void RamaDiferencialSeriales::Consulta(const clsSQLSyntaxEngine& s, const QString& instancia,
                                       ConsultaListadoReporte& q) {
  // The brand before the description, but for the default brand.
  const QString descripcion =
      s.Concat({s.sIIF(QStringLiteral("Items.idMarca = ") + s.Strg(QStringLiteral("DEF"), false), s.StrgNulo(),
                       s.Concat({QStringLiteral("Items.idMarca"), s.Strg(QStringLiteral(": "), false)})),
                QStringLiteral("Items.Descripcion")});
  // The left join keeps a pair whose item has no row in Items; an inner join would drop it from
  // the listing.
  q << QStringLiteral("SELECT RptTemporal_SerialesCategorias.*, ") + descripcion +
           QStringLiteral(
               " AS cpoDESCRIPCIONITEM FROM RptTemporal_SerialesCategorias LEFT JOIN Items ON "
               "RptTemporal_SerialesCategorias.idItem = Items.idItem");
  // The table is keyed by run, so without this condition rows stored under other ids would be
  // listed too.
  q.Condicion(QStringLiteral("RptTemporal_SerialesCategorias.idInstancia = ?"), {instancia});
  // idRenglon settles the order when one serial has several rows in the run.
  q << QStringLiteral(
      " ORDER BY RptTemporal_SerialesCategorias.EnMismaCategoria DESC, RptTemporal_SerialesCategorias.idItem ASC, "
      "RptTemporal_SerialesCategorias.Serial ASC, RptTemporal_SerialesCategorias.idRenglon ASC");
}

// The query and the filter description are written to the context only after the fill has
// succeeded.
bool RamaDiferencialSeriales::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis(true);
  if (!s) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // 1. The period of the exits.
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!ConsultaListadoReporte::Intervalos(c)->form_qryIntervalo(QStringLiteral("Fecha"), condicionDialogo, descriptor,
                                                                {}, 0, CadenasReportes::texto(kTituloPeriodo), desde,
                                                                hasta, false, false))
    return false;

  // 2. The pairs of the period under a new run id; none when the fill
  // failed (the database has told the user why).
  QString filtro;
  // The dialog's descriptor goes in, and the text shown as the report's filter is the one received
  // in filtro.
  const QString instancia =
      DiferencialCostosSeriales::LlenarDiferencialCostosSeriales(reportes, desde, hasta, descriptor, filtro);
  if (instancia.isEmpty()) return false;

  ConsultaListadoReporte q;
  Consulta(*s, instancia, q);
  q.Entregar(c);
  c.DescripcionFiltro = filtro;
  return true;
}

namespace {
// Entry 1 of builder II.
const RegistroRamaReporte2 g_registro({RamaDiferencialSeriales::kDiferencial},
                                      std::make_shared<RamaDiferencialSeriales>());
}  // namespace
