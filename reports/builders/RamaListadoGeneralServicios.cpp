/*
 * Lists the valid service orders with their lines for sale, narrowed by up to three choices: a
 * creation period, a department class and a stage. Preparar collects the choices and passes them
 * to Consulta, which assembles the SELECT and returns it to be delivered to the run's context. The
 * descriptor string is shared along the way: the period dialog writes it first, Consulta adds the
 * class and the stage, and Preparar stores it as the filter's description.
 */
#include "RamaListadoGeneralServicios.h"

#include <memory>

#include "EstadoServiciosReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");
// The period dialog offers the current month first.
constexpr int kPosicionPeriodo = 4;
}  // namespace

// The text grows in SQL order: joins, then conditions, then ORDER BY. A new join belongs before
// the first Condicion call, since that call opens the WHERE.
ConsultaListadoReporte RamaListadoGeneralServicios::Consulta(const clsSQLSyntaxEngine& s,
                                                             const std::optional<Periodo>& periodo,
                                                             const QString& clase, qint32 estado,
                                                             QString& descriptor) {
  ConsultaListadoReporte q;
  // The inner joins drop an order with no lines, and a line whose customer or item is not found.
  q << QStringLiteral(
           "SELECT O.idOrden AS cpoCODIGOORDEN, O.idCliente AS cpoCODIGOCLIENTE, O.idPaciente AS "
           "cpoCODIGOPACIENTE, C.Descripcion AS cpoDESCRIPCIONCLIENTE, ") +
           s.FormatoFecha(QStringLiteral("O.FechaCreacion"), {}, true) +
           QStringLiteral(
               " AS cpoFECHA, SH.idHistoria AS cpoHistoria, O.PieDocumento AS cpoPIEDOCUMENTO, O.TiempoDeEntrega AS "
               "cpoTIEMPOENTREGA, ") +
           s.sIIF(QStringLiteral("O.Abierto = ") + s.sTrue(), s.Strg(QStringLiteral("Si")), s.Strg(QString(), true),
                  QStringLiteral("cpoSERVICIOABIERTO")) +
           QStringLiteral(", ") +
           s.sIIF(QStringLiteral("O.Cerrado = ") + s.sTrue(), s.Strg(QStringLiteral("Si")), s.Strg(QString(), true),
                  QStringLiteral("cpoSERVICIOCERRADO")) +
           QStringLiteral(
               ", O.idVenta AS cpoCODIGOVENTA, D.idItem AS cpoCODIGOITEM, I.Descripcion AS cpoDESCRIPCIONITEM, "
               "D.Descripcion AS cpoDETALLES, D.MasImpuesto AS cpoDETALLESTOTAL "
               "FROM OrdenServicios AS O INNER JOIN OrdenServiciosDetalle AS D ON O.idOrden = D.idOrden "
               "INNER JOIN Clientes AS C ON O.idCliente = C.idCliente INNER JOIN Items AS I ON D.idItem = I.idItem ");
  // The class code is bound, never written into the text.
  if (!clase.isEmpty()) {
    // As an inner join this filters lines, not whole orders: an order with items of classes A and
    // B, asked for A, keeps its A lines and loses the others.
    q.Agregar(QStringLiteral(
                  " INNER JOIN Departamentos AS Depa ON (Depa.idDepartamento = I.idDepartamento AND "
                  "Depa.ClaseDepartamento = ?) "),
              {clase});
    descriptor += kCRLF + QStringLiteral("Clase: ") + clase;
  }
  // Only the patient's enabled and active clinical history.
  q << QStringLiteral(" LEFT JOIN ServiciosHistorias SH ON (SH.idCliente = O.idCliente AND SH.idPaciente = "
                      "O.idPaciente AND SH.Habilitada = ") +
           s.sTrue() + QStringLiteral(" AND SH.Activa = ") + s.sTrue() + QStringLiteral(") ");
  // Added whatever the choices are, so a WHERE is open even without a period and the stage's text
  // can follow it.
  q.Condicion(QStringLiteral("O.Valido = ") + s.sTrue());
  // Service lines and supplies for sale, not the supplies used.
  q.Condicion(QStringLiteral("(D.Tipo = 0 OR D.Tipo = 2)"));
  // Without a period no date condition is written at all.
  if (periodo) q.CondicionPeriodo(QStringLiteral("O.FechaCreacion"), periodo->desde, periodo->hasta);
  QString condicionEstado;
  bool soloFacturados = false;
  EstadoServiciosReporte::CondicionEstadoServicios(s, condicionEstado, descriptor, estado, soloFacturados);
  // The stage's condition follows the WHERE opened above with " AND ".
  q << condicionEstado;
  // The design groups by order.
  q << QStringLiteral(" ORDER BY O.idOrden, D.idOrdenServicioDetalle, SH.idHistoria");
  return q;
}

bool RamaListadoGeneralServicios::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The period; "No Filtrar" lists every date.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  QString condicionPeriodo, descriptor;
  Periodo p;
  std::optional<Periodo> periodo;
  // A false answer means no period; it does not cancel the report. The descriptor is then emptied
  // so that the description names no period the query does not apply.
  if (intervalos->form_qryIntervalo(QStringLiteral("O.FechaCreacion"), condicionPeriodo, descriptor,
                                    QStringLiteral("No Filtrar"), kPosicionPeriodo, {}, p.desde, p.hasta, false,
                                    false))
    periodo = p;
  else
    descriptor.clear();

  // 2. A department class, possibly none; an unattended run takes none.
  QString clase;
  if (!contexto.Expreso) {
    // False is a cancelled question. An accepted blank answer goes on and leaves the classes
    // unrestricted.
    if (!reportes.Aplicacion()->Ficha_FormPedirElemento(
            clase, QStringLiteral("idClaseDepartamento"),
            QStringLiteral("SELECT idClaseDepartamento, Descripcion FROM ClasesDepartamentos"), QStringLiteral("Clase"),
            true, QStringLiteral("SELECT idClaseDepartamento, idClaseDepartamento Codigo, Descripcion FROM "
                                 "ClasesDepartamentos"),
            false, false))
      return false;
    // Consulta tests for an empty class, so spaces alone must count as none: "  " adds no join, "
    // A " binds "A".
    clase = clase.trimmed();
  }

  // 3. The stage, "Servicios por Cerrar" offered first; cancelled, the
  // report is. An unattended run takes the stage offered.
  const qint32 estado = contexto.Expreso ? EstadoServiciosReporte::kPorCerrar
                                         : EstadoServiciosReporte::PedirEstadoServicios(
                                               EstadoServiciosReporte::kPorCerrar);
  // Any stage below 1 is taken as a cancel.
  if (estado < 1) return false;

  // This must run before the description is stored, because Consulta appends to descriptor by
  // reference. With class A chosen the text gains a line break and "Clase: A", then the stage's
  // part.
  Consulta(*reportes.Sintaxis(), periodo, clase, estado, descriptor).Entregar(contexto);
  contexto.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({RamaListadoGeneralServicios::kListadoGeneral},
                                      std::make_shared<RamaListadoGeneralServicios>());
}  // namespace
