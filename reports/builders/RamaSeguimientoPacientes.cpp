/*
 * Finds patients due for a follow-up call: Preparar asks for the criteria in a dialog, copies them
 * into a Seguimiento, and has Consulta write one grouped SELECT, which it then delivers to the
 * run's context. Consulta works from its arguments alone and touches neither dialog nor context.
 * The registration at the end runs during static initialisation and hands over one shared
 * instance; the class has no data members, so nothing carries over between runs.
 */
#include "RamaSeguimientoPacientes.h"

#include <memory>

#include <QTime>

#include "IAplicacion.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/PeticionSeguimientoServicios.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

DeclaracionParametros RamaSeguimientoPacientes::Declaracion(const QString&) const { return {}; }

void RamaSeguimientoPacientes::Consulta(const clsSQLSyntaxEngine& s, const Seguimiento& p,
                                        ConsultaListadoReporte& q) {
  // One row per instalment of a service line of either department, so the
  // count is of instalments, not of orders.
  q << QStringLiteral(
           "SELECT C.Descripcion AS cpoTitular, CP.idPaciente AS cpoPaciente, C.Telefonos AS cpoTelefonos, "
           "H.idHistoria AS cpoHistoria, COUNT(*) AS cpoNumeroServicios, MIN(O.FechaCreacion) AS cpoPrimerServicio, "
           "MAX(O.FechaCreacion) AS cpoUltimoServicio FROM ClientesPacientes CP INNER JOIN Clientes C ON "
           "CP.idCliente = C.idCliente INNER JOIN OrdenServicios O ON (CP.idCliente = O.idCliente AND CP.idPaciente "
           "= O.idPaciente AND O.Valido = ") +
           s.sTrue() +
           QStringLiteral(
               ") INNER JOIN OrdenServiciosDetalle OD ON (O.idOrden = OD.idOrden AND OD.Tipo = 0) INNER JOIN "
               "OrdenServiciosDetalleCuotas ODC ON (OD.idOrdenServicioDetalle = ODC.idOrdenServicioDetalle) ");
  // One department is enough to qualify, and choosing the same one twice does not double the
  // count. Lines of other departments are gone before grouping, so a newer order made up only of
  // those does not move cpoUltimoServicio.
  q.Agregar(QStringLiteral("INNER JOIN Items I ON (I.idItem = OD.idItem AND (I.idDepartamento = ? OR "
                           "I.idDepartamento = ?)) "),
            {p.departamento2, p.departamento1});
  // The history tests stay in the ON clause so that the LEFT JOIN keeps patients without an open
  // history, with a null cpoHistoria. A patient with two open histories gets two rows, each with
  // the full count.
  q << (p.soloHistoriasAbiertas ? QStringLiteral("INNER") : QStringLiteral("LEFT")) +
           QStringLiteral(" JOIN ServiciosHistorias H ON (H.idCliente = CP.idCliente AND H.idPaciente = "
                          "CP.idPaciente AND H.Habilitada = ") +
           s.sTrue() + QStringLiteral(" AND H.Activa = ") + s.sTrue() + QStringLiteral(")");
  // The holder's code groups too: namesakes stay apart.
  q << QStringLiteral(" GROUP BY CP.idCliente, C.Descripcion, CP.idPaciente, C.Telefonos, H.idHistoria");
  // Tested after grouping: a WHERE would merely drop the newer orders and still list the patient.
  // With a cut-off of 10 March, a last order on 9 March at 23:59 is listed, one on 10 March at
  // 00:00 is not.
  q.Agregar(QStringLiteral(" HAVING MAX(O.FechaCreacion) < ?"), {QDateTime(p.fechaCorte, QTime(0, 0))});
  q << QStringLiteral(
      " ORDER BY MAX(O.FechaCreacion) DESC, C.Descripcion, CP.idCliente, CP.idPaciente, H.idHistoria");
}

// Each return of false comes before Entregar, so a cancelled dialog delivers no query.
bool RamaSeguimientoPacientes::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!llamada.Sintaxis(true)) return false;
  // The dialog has no unattended answer.
  if (contexto.Expreso) {
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      QStringLiteral(" pide sus parámetros en una ventana y no se prepara sin ella.");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  const QDate hoy = reportes.Aplicacion() ? reportes.Aplicacion()->FechaActual(false).date() : QDate::currentDate();
  PeticionSeguimientoServicios::Respuesta r;
  if (!PeticionSeguimientoServicios::PedirSeguimientoServicios(*reportes.DB(), hoy, r)) return false;
  // The dialog checks its answers; an answer without a day lists nothing
  // sensible and is taken as a cancel.
  if (!r.fechaCorte.isValid()) return false;

  Seguimiento p;
  p.departamento1 = r.departamentoInicial;
  p.departamento2 = r.departamentoSeguimiento;
  p.fechaCorte = r.fechaCorte;
  p.soloHistoriasAbiertas = r.soloHistoriaActiva;
  ConsultaListadoReporte q;
  Consulta(*reportes.Sintaxis(), p, q);
  q.Entregar(contexto);
  contexto.DescripcionFiltro = r.descriptor;
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({RamaSeguimientoPacientes::kSeguimientoPacientes},
                                      std::make_shared<RamaSeguimientoPacientes>());
}  // namespace
