#include "RamaListadoClientes.h"

#include <QDebug>
#include <QList>
#include <memory>

#include "IAplicacion.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// The routine of the program that brings the cached balances up to date.
const QString kRefrescarSaldos = QStringLiteral("refrescarsaldosreportesclientes");
// The alias of the customers in the query, which the filter's condition
// names (and "S" for the balances).
const QString kTabla = QStringLiteral("C");
}  // namespace

QString RamaListadoClientes::Orden(qint32 eleccion) {
  switch (eleccion) {
    case 1:
      return QStringLiteral(" ORDER BY C.FechaInicio ASC, C.idCliente ASC");
    case 2:
      return QStringLiteral(" ORDER BY C.RIF ASC, C.idCliente ASC");
    default:
      return QStringLiteral(" ORDER BY C.idCliente ASC");
  }
}

ConsultaListadoReporte RamaListadoClientes::Consulta(const clsSQLSyntaxEngine&, const AlcanceCompania& alcance,
                                                    const QString& condicion, bool direccion, qint32 orden) {
  ConsultaListadoReporte q;
  q << QStringLiteral(
           "SELECT C.idCliente cpoCODIGO, S.SaldoPendiente cpoPORVENCER, S.SaldoVencido cpoVENCIDO, C.Telefonos "
           "cpoTELEFONOS, C.Descripcion cpoDESCRIPCION, C.idZona cpoZONA, C.VendedorPredeterminado cpoVENDEDOR, "
           "C.Representante cpoRepresentante, C.Direccion cpoDireccionExt, C.email cpoemail, C.RIF cpoRIF, ") +
           (direccion ? QStringLiteral("C.Direccion") : QStringLiteral("NULL")) + QStringLiteral(" cpoDIRECCION");
  // The balances of the report's company (and branch), one row a customer,
  // in a query with its own WHERE: a scope that restricts nothing leaves no
  // keyword behind.
  ConsultaListadoReporte saldos;
  saldos << QStringLiteral(
      "SELECT S.id, SUM(S.SaldoPendiente) SaldoPendiente, SUM(S.SaldoVencido) SaldoVencido FROM SaldosClientes S");
  saldos.CondicionAlcance(alcance, QStringLiteral("S"), true, false);
  saldos << QStringLiteral(" GROUP BY S.id");
  q.Agregar(QStringLiteral(" FROM Clientes C LEFT JOIN (") + saldos.SQL() + QStringLiteral(") S ON C.idCliente = S.id"),
            saldos.Valores());
  // The filter's condition (its codes are the dialect's literals).
  if (!condicion.trimmed().isEmpty()) q.Condicion(QStringLiteral("(") + condicion + QStringLiteral(")"));
  q << Orden(orden);
  return q;
}

bool RamaListadoClientes::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& c = llamada.Contexto();
  IAplicacion* app = reportes.Aplicacion();
  if (!reportes.Sintaxis() || !reportes.DB() || !app) {
    c.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // The filter: its condition over C and S, its description, the address
  // flag and the order.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  QString condicion, descriptor;
  QList<qint16> checks;
  if (!intervalos || !intervalos->form_qryCliente(kTabla, condicion, descriptor, checks)) return false;
  const bool direccion = checks.value(0) != 0;
  const qint32 orden = checks.value(1);

  // The balances as of now; the cached ones are listed when the program
  // could not refresh them.
  if (!app->FuncionApp(kRefrescarSaldos, {}))
    qWarning().noquote() << "reportes: no se refrescaron los saldos de los clientes; se listan los guardados";

  ConsultaListadoReporte q = Consulta(*reportes.Sintaxis(), ConsultaListadoReporte::Alcance(c), condicion, direccion, orden);
  q.Entregar(c);
  c.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({94}, std::make_shared<RamaListadoClientes>());
}  // namespace
