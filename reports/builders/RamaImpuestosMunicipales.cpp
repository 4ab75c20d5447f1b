/*
 * Lists each department's net sales and municipal tax for a period the user picks. Preparar asks
 * for the period, then for the printers' filter, has the figures of the sale lines computed under
 * a run id, and finally passes dates, filter and run id to Consulta, which joins those figures to
 * the departments. Ventas chooses the sales to compute, and Consulta repeats its conditions in
 * SQL, so the two must be changed together. A cancelled dialog or a failed computation ends the
 * run before a query is delivered.
 */
#include "RamaImpuestosMunicipales.h"

#include <QTime>

#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/RenglonesVentaTemporal.h"
#include "engine/AyudasDialogosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

// The sales are picked on the same state and dates as in Consulta, but without its test on
// documents and printers, so figures may be computed for sales the listing then leaves out.
FragmentoConsultaReporte RamaImpuestosMunicipales::Ventas(const clsSQLSyntaxEngine& s, const QDateTime& desde,
                                                          const QDateTime& hasta) {
  const QString t = s.sTrue();
  // The period is half open and times of day are dropped. For 1 to 31 March the bounds are 1 March
  // 00:00 and 1 April 00:00, so a sale in the last second of 31 March counts and one at midnight
  // of 1 April does not.
  return {QStringLiteral("(V.VentaRealizada = ") + t + QStringLiteral(" OR V.CobroAdelantado = ") + t +
              QStringLiteral(") AND V.Anulado <> ") + t +
              QStringLiteral(" AND V.FechaCreacion >= ? AND V.FechaCreacion < ?"),
          {QDateTime(desde.date(), QTime(0, 0)), QDateTime(hasta.date().addDays(1), QTime(0, 0))}};
}

// Values are bound in the order their placeholders appear: the run id of the figures, then the two
// dates. Moving the join of the figures after the WHERE would break that order.
void RamaImpuestosMunicipales::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                        const QDateTime& desde, const QDateTime& hasta,
                                        const QString& filtroImpresoras, const QString& figuras,
                                        ConsultaListadoReporte& q) {
  const QString t = s.sTrue();
  // These names are given to RenglonesVentaTemporal for its SQL, so MI must stay the alias of the
  // movements in the text below.
  const QString mi = QStringLiteral("MI"), r = QStringLiteral("R");
  // The rate is stored as a fraction: 0.03 is shown as 3, and a net of 200 gives a tax of 6. Where
  // no sale matches, the sums are NULL, not 0.
  q << QStringLiteral(
      "SELECT DC.idDepartamento cpoCodigo, DE.Descripcion cpoDescripcion, SUM(X.Neto) cpoNETO, "
      "(DC.PorcentajeImpuestoMunicipal * 100) cpoALICUOTA, SUM(X.Neto * DC.PorcentajeImpuestoMunicipal) cpoIMPUESTO "
      "FROM DepartamentosCompanias DC INNER JOIN Departamentos DE ON DC.idDepartamento = DE.idDepartamento "
      "LEFT JOIN Items I ON DC.idDepartamento = I.idDepartamento ");
  // The lines that count, one row each: a sale's invoice and credit note
  // are a condition on the sale, never rows of their own.
  // Each line's net with its share of its sale's discount.
  q.Agregar(QStringLiteral("LEFT JOIN (SELECT MI.idItem, V.idCompania, V.idSedeCompania, ") +
                RenglonesVentaTemporal::Neto(mi, r) +
                QStringLiteral(" Neto FROM MovimientoInventario_A MI INNER JOIN Ventas V ON V.idVenta = MI.idVenta") +
                RenglonesVentaTemporal::Union(mi, r) + QStringLiteral(" WHERE MI.Valido = ") + t + QStringLiteral(" AND MI.Anulado <> ") + t + QStringLiteral(" AND MI.Quitado <> ") + t +
                QStringLiteral(" AND (V.VentaRealizada = ") + t + QStringLiteral(" OR V.CobroAdelantado = ") + t +
                QStringLiteral(") AND V.Anulado <> ") + t +
                QStringLiteral(
                    " AND V.FechaCreacion >= ? AND V.FechaCreacion < ? AND EXISTS (SELECT 1 FROM Documentos D "
                    "WHERE D.idVenta = V.idVenta AND (D.Tipo = 0 OR D.Tipo = 6)") +
                filtroImpresoras +
                QStringLiteral(
                    ")) X ON (X.idItem = I.idItem AND X.idCompania = DC.idCompania AND X.idSedeCompania = "
                    "DC.idSedeCompania)"),
            {figuras, QDateTime(desde.date(), QTime(0, 0)), QDateTime(hasta.date().addDays(1), QTime(0, 0))});
  // The conditions from here on name only DC. One on X in the WHERE would drop the departments
  // without sales that the left joins keep.
  q.CondicionAlcance(alcance, QStringLiteral("DC"), true, false);
  // A department whose rate is NULL fails this test as well as one with 0.
  q.Condicion(QStringLiteral("DC.PorcentajeImpuestoMunicipal > 0"));
  // Company and branch are grouped though not selected, so a department present in two branches
  // gives two rows, each with its own rate.
  q << QStringLiteral(
      " GROUP BY DC.idCompania, DC.idSedeCompania, DC.idDepartamento, DE.Descripcion, "
      "DC.PorcentajeImpuestoMunicipal ORDER BY DC.idDepartamento, DC.idCompania, DC.idSedeCompania");
}

bool RamaImpuestosMunicipales::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(llamada.Reportes(), c)) return false;
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  // Only the dates and the description are used afterwards; the condition the dialog writes is
  // left aside, because the period is bound.
  if (!ConsultaListadoReporte::Intervalos(c)->form_qryIntervalo(QStringLiteral("V.FechaCreacion"), condicionDialogo,
                                                                descriptor, {}, 5, {}, desde, hasta, false, false))
    return false;
  QString impresoras;
  bool notasAlFinal = false;
  // Needs the dates just chosen, so it cannot be asked before the period.
  if (!AyudasDialogosReporte::FiltroImpresoraFiscal(desde.date(), hasta.date(), impresoras, notasAlFinal, false,
                                                    false))
    return false;
  // The filter the dialog wrote is its own: the dialect's literals after
  // " AND ", on the documents' alias; anything else is not taken.
  impresoras = impresoras.trimmed();
  // The text is pasted behind a finished condition inside the EXISTS, so it has to open with AND
  // and a parenthesis. An empty filter is accepted and means no limit by printer.
  if (!impresoras.isEmpty() && !impresoras.startsWith(QStringLiteral("AND ("), Qt::CaseInsensitive)) {
    c.Motivo = QStringLiteral("El filtro de impresoras fiscales no es válido.");
    return false;
  }
  c.DescripcionFiltro = descriptor;
  const FragmentoConsultaReporte ventas = Ventas(*s, desde, hasta);
  // The alias passed here must be the one Ventas writes its conditions on.
  const QString figuras =
      RenglonesVentaTemporal::Corrida(llamada.Reportes(), QStringLiteral("V"), ventas.SQL, ventas.Valores);
  // An empty run id stops the report; going on would list departments without the nets of their
  // sales.
  if (figuras.isEmpty()) {
    c.Motivo = RenglonesVentaTemporal::kNoCalculadas;
    return false;
  }
  ConsultaListadoReporte q;
  // The spaces keep the filter apart from the SQL on either side of it.
  Consulta(*s, ConsultaListadoReporte::Alcance(c), desde, hasta,
           impresoras.isEmpty() ? QString() : QStringLiteral(" ") + impresoras + QStringLiteral(" "), figuras, q);
  q.Entregar(c);
  return true;
}

namespace {
// Entry 16 of builder II.
const RegistroRamaReporte2 g_registro({RamaImpuestosMunicipales::kImpuestosMunicipales},
                                      std::make_shared<RamaImpuestosMunicipales>());
}  // namespace
