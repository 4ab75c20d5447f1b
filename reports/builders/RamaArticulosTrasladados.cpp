/*
 * Asks the user for a period and turns it into one aggregated query over the inventory ledger,
 * which goes to the run's context. Preparar gathers the dates, the inventory and the right to see
 * costs, and Consulta writes the SQL from those values alone. The registration object at the end
 * enters the branch during static initialisation.
 */
#include "RamaArticulosTrasladados.h"

#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// The preset the period dialog offers first: "Este mes".
constexpr int kEsteMes = 4;
}  // namespace

// The join on item, unit and inventory values each ledger row at its own unit's cost before the
// sum. Units of one item share a group: 2 of a unit costing 10 and 3 of one costing 4 give
// quantity 5 and cost 32.
void RamaArticulosTrasladados::Consulta(const QString& inventario, const QDateTime& desde, const QDateTime& hasta,
                                        bool conCosto, ConsultaListadoReporte& q) {
  // Each ledger row's quantity at its unit's current cost.
  q << QStringLiteral(
           "SELECT IU.idItem cpoCodigo, I.Descripcion cpoDescripcion, MI.idDeposito cpoDepositoHasta, "
           "MI.idDepositoAnterior cpoDepositoDesde, SUM(MI.Cant) cpoCantidad, ") +
           (conCosto ? QStringLiteral("SUM(MI.Cant * IU.CostoActual)") : QStringLiteral("NULL")) +
           QStringLiteral(
               " cpoCostoActual FROM VistaItemsUnidades IU INNER JOIN MovimientoInventario_A MI ON (IU.idItem = "
               "MI.idItem AND IU.idUnidad = MI.idUnidad AND IU.Inv = MI.Inv) INNER JOIN TrasladoMercancia T ON "
               "MI.idTraslado = T.idTraslado INNER JOIN Items I ON MI.idItem = I.idItem");
  q.CondicionPeriodo(QStringLiteral("T.FechaValidacion"), desde, hasta);
  if (!inventario.trimmed().isEmpty()) q.Condicion(QStringLiteral("MI.Inv = ?"), {inventario});
  // GROUP BY has to repeat each selected column that is not a sum or the NULL constant.
  q << QStringLiteral(
      " GROUP BY IU.idItem, I.Descripcion, MI.idDeposito, MI.idDepositoAnterior ORDER BY MI.idDeposito, "
      "MI.idDepositoAnterior, IU.idItem");
}

bool RamaArticulosTrasladados::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;
  QString condicion;
  QString descriptor;
  QDateTime desde;
  QDateTime hasta;
  // The dialog's own condition is not used: the period is bound.
  if (!ConsultaListadoReporte::Intervalos(c)->form_qryIntervalo(QStringLiteral("T.FechaValidacion"), condicion,
                                                                descriptor, {}, kEsteMes, {}, desde, hasta, false,
                                                                false))
    return false;
  ConsultaListadoReporte q;
  Consulta(ConsultaListadoReporte::Alcance(c).CompaniaInventario, desde, hasta, reportes.Permiso336(), q);
  q.Entregar(c);
  // The dialog's text for the accepted period; a refused dialog returns earlier, before anything
  // is delivered.
  c.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Entry 31 of builder II.
const RegistroRamaReporte2 g_registro({RamaArticulosTrasladados::kTrasladados},
                                      std::make_shared<RamaArticulosTrasladados>());
}  // namespace
