/*
 * Builds the query that totals sold items per payment form and hands it to the running report.
 * Preparar is the entry: it checks that the run can ask, gets the period from the dialog, passes
 * both dates to Consulta and delivers the result with the dialog's description as filter text.
 * Consulta touches no run state, so the SQL can be built from a syntax engine, a scope and two
 * dates alone.
 */
#include "RamaFormasPagoArticulos.h"

#include <QDateTime>
#include <memory>

#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// The preset period the dialog opens on.
constexpr int kPosicionLista = 7;
}  // namespace

// Joining movements to lines through the sale repeats each line once per live movement. A line
// with net price 100, discount 10 and tax 9 gives net 90 and general 99; a sale paid with two
// forms shows 99 under both.
ConsultaListadoReporte RamaFormasPagoArticulos::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                        const QDateTime& desde, const QDateTime& hasta) {
  const QString verdadero = s.sTrue();
  const QString falso = s.sFalse();
  ConsultaListadoReporte q;
  q << QStringLiteral(
           "SELECT FP.idFormaDePago cpoAgrupar, FP.Descripcion cpoDescripcionFormaDePago, M.idItem cpoIdItem, "
           "I.Descripcion cpoDescripcionItem, SUM(M.PrecioTotalNeto) cpoTOTALIMPORTE, SUM(M.DescuentoTotalNeto) "
           "cpoTOTALDESCUENTOS, SUM(M.PrecioTotalNeto - M.DescuentoTotalNeto) cpoTOTALNETO, "
           "SUM((M.PrecioTotalNeto - M.DescuentoTotalNeto) + M.Impuesto) cpoTOTALGENERAL, SUM(M.Cant) cpoCant"
           " FROM MovimientoCaja MC INNER JOIN Ventas V ON MC.idVenta = V.idVenta AND V.VentaRealizada = ") +
           verdadero + QStringLiteral(" AND V.Anulado <> ") + verdadero +
           QStringLiteral(
               " INNER JOIN MovimientoInventario_A M ON M.idVenta = V.idVenta"
               " LEFT JOIN FormasDePago FP ON MC.idFormaDePago = FP.idFormaDePago"
               " LEFT JOIN Items I ON M.idItem = I.idItem");
  // A voided cash movement paid nothing; a removed line was not sold.
  q.Condicion(QStringLiteral("MC.Anulado = ") + falso);
  // A NULL flag fails this comparison too, so such a line is left out.
  q.Condicion(QStringLiteral("M.Quitado <> ") + verdadero);
  // The sale's date decides the period, not the cash movement's.
  q.CondicionPeriodo(QStringLiteral("V.FechaValidacion"), desde, hasta);
  // Only the report's company, branch and inventory.
  q.CondicionAlcance(alcance, QStringLiteral("V"), true, true);
  // Grouped by payment form in the design: ordered by its group keys.
  q << QStringLiteral(
      " GROUP BY FP.idFormaDePago, FP.Descripcion, M.idItem, I.Descripcion"
      " ORDER BY FP.idFormaDePago, FP.Descripcion, M.idItem, I.Descripcion");
  return q;
}

bool RamaFormasPagoArticulos::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis(true);
  if (!s) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // The period; its condition text is not used: the dates are bound.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  QString condicion, descriptor;
  QDateTime desde, hasta;
  if (!intervalos ||
      !intervalos->form_qryIntervalo(QStringLiteral("V.FechaValidacion"), condicion, descriptor, {}, kPosicionLista,
                                     {}, desde, hasta, false, false))
    return false;
  // Both ends go into the period condition as values, so an accepted dialog without two valid
  // dates still stops the report.
  if (!desde.isValid() || !hasta.isValid()) return false;

  ConsultaListadoReporte q = Consulta(*s, ConsultaListadoReporte::Alcance(c), desde, hasta);
  q.Entregar(c);
  c.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({104}, std::make_shared<RamaFormasPagoArticulos>());
}  // namespace
