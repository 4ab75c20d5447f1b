/*
 * Prepares three listings of service orders: the staff's work with its commissions, the invoiced
 * services with their shares, and the supplies used. Preparar asks for the period, passes its
 * dates to the services filter, has Consulta join the filter to the listing's SELECT, hands over
 * the query and finally adjusts the design. One shared object is registered for the three report
 * numbers, so the number in the call chooses the listing at each step. The column names in
 * CamposFiltro and the table aliases in the SELECT texts depend on each other and must change
 * together.
 */
#include "RamaActividadServicios.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>
#include <memory>

#include "RegistroRamaReporte2.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// The parameter is called idServicio, but its value is compared with D.idOrden: it names a whole
// order, not one of its lines.
const QString kOrdenDado = QStringLiteral("idServicio");

// The invoice of the order (V, DOC) and of the instalment (V2, DOC2): only
// sales made and not annulled, and their invoice document.
QString JoinsFacturas(const clsSQLSyntaxEngine& s, bool conCuota) {
  // The tests on VentaRealizada and Anulado stand in the ON clause on purpose of the left join: an
  // order whose sale is annulled keeps its row and merely has no invoice. In a WHERE they would
  // drop the row.
  QString j = QStringLiteral("LEFT JOIN Ventas V ON ( O.idVenta = V.idVenta AND V.VentaRealizada = ") + s.sTrue() +
              QStringLiteral(" AND V.Anulado <> ") + s.sTrue() + QStringLiteral(") ");
  // With conCuota the calling query must already have joined the instalments as OC, because this
  // join reads OC.idVenta.
  if (conCuota)
    j += QStringLiteral("LEFT JOIN Ventas V2 ON ( OC.idVenta = V2.idVenta AND V2.VentaRealizada = ") + s.sTrue() +
         QStringLiteral(" AND V2.Anulado <> ") + s.sTrue() + QStringLiteral(") ");
  // The document hangs on V.idVenta and not on O.idVenta, so a sale rejected by the join above
  // brings no document either.
  j += QStringLiteral("LEFT JOIN Documentos DOC ON ( V.idVenta = DOC.idVenta AND DOC.Tipo = 0 ) ");
  if (conCuota) j += QStringLiteral("LEFT JOIN Documentos DOC2 ON ( V2.idVenta = DOC2.idVenta AND DOC2.Tipo = 0 ) ");
  return j;
}

// The invoice's number and date: the instalment's own, else the order's.
QString ColumnasFactura(const clsSQLSyntaxEngine& s) {
  // The choice looks at OC.idVenta, not at whether V2 was found. An instalment with an annulled
  // sale of its own therefore shows an empty number and date, not those of the order's invoice.
  return s.sIIF(QStringLiteral("OC.idVenta IS NULL"), QStringLiteral("DOC.Numero"), QStringLiteral("DOC2.Numero"),
                QStringLiteral("cpoDETALLE_NUMEROFACTURA")) +
         QStringLiteral(", ") +
         s.sIIF(QStringLiteral("OC.idVenta IS NULL"), QStringLiteral("DOC.Fecha"), QStringLiteral("DOC2.Fecha"),
                QStringLiteral("cpoDETALLE_FECHA"));
}

// Gives one row per person and instalment, since P is joined by both the detail and idCuota; a
// detail without instalments or without staff gives none. The calculated amount falls in one of
// two columns, by whether a commission payment was found: 150 without a payment gives 150 in
// cpoCALCULADOPENDIENTE and 0 in cpoCALCULADOPAGADO, and with one the reverse, so each column can
// be totalled by itself. The text stops after the last join because Consulta adds the conditions.
QString SelectActividadPersonal(const clsSQLSyntaxEngine& s) {
  return QStringLiteral(
             "SELECT D.idOrdenServicioDetalle AS cpoCODIGO, P.idCuota AS cpoNUMEROCUOTA, P.idPersonal AS "
             "cpoCODIGOPERSONAL, P.idRol AS cpoROL, P.MontoCalculado AS cpoCALCULADO, P.PorcentajeCalculado AS "
             "cpoPORCENTAJECALCULADO, P.MontoParticipacion AS cpoMONTOPARTICIPACION, P.PorcentajeParticipacion AS "
             "cpoPORCENTAJEPARTICIPACION, PE.Nombre AS cpoNOMBRE, D.idItem AS cpoCODIGOITEM, I.Descripcion AS "
             "cpoDESCRIPCIONITEM, D.idOrden AS cpoDETALLE_CODIGOSERVICIO, OC.MontoCuota AS cpoPRECIO, ") +
         s.Concat({s.Strg(QStringLiteral("TOTAL COMISION POR PAGAR ")), QStringLiteral("PE.Nombre"),
                   s.Strg(QStringLiteral(":"))}) +
         QStringLiteral(" AS cpoROTULOTOTALPORPAGAR, ") +
         s.Concat({s.Strg(QStringLiteral("TOTAL COMISION PAGADA ")), QStringLiteral("PE.Nombre"),
                   s.Strg(QStringLiteral(":"))}) +
         QStringLiteral(
             " AS cpoROTULOTOTALPAGADO, (OC.CostoDeducibleTDC + OC.CostoDeducibleTDCPersonal) AS cpoCOSTOTDC, "
             "OC.CostoBase AS cpoCOSTOITEM, OC.CostoInsumos AS cpoCOSTOINSUMOS, (OC.CostoBase+OC.CostoInsumos) AS "
             "cpoCOSTOBASEINSUMOS, (OC.CostoBase+OC.CostoInsumos+OC.CostoLab) AS cpoCOSTOBASEINSUMOSLAB, "
             "OC.CostoLab AS cpoCOSTOLAB, O.idPaciente AS cpoPACIENTE, ") +
         s.sIIF(QStringLiteral("PC.idPagoComision IS NULL"), QStringLiteral("P.MontoCalculado"), QStringLiteral("0"),
                QStringLiteral("cpoCALCULADOPENDIENTE")) +
         QStringLiteral(", ") +
         s.sIIF(QStringLiteral("PC.idPagoComision IS NULL"), QStringLiteral("0"), QStringLiteral("P.MontoCalculado"),
                QStringLiteral("cpoCALCULADOPAGADO")) +
         QStringLiteral(
             ", MC.Fecha AS cpoFechaRecibo, PC.idPagoComision AS cpoIDPagoComision, OC.idMovimientoCuenta AS "
             "cpoNumeroRecibo, PC.FechaCreacion AS cpoFechaPagoComision, O.FechaCreacion AS "
             "cpoDETALLE_FECHASERVICIO, ") +
         ColumnasFactura(s) +
         QStringLiteral(
             " FROM OrdenServiciosDetalle D "
             "INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden "
             "INNER JOIN OrdenServiciosDetalleCuotas OC ON (D.idOrdenServicioDetalle = OC.idOrdenServicioDetalle) "
             "INNER JOIN OrdenServiciosDetallePersonal P ON (P.idOrdenServicioDetalle = OC.idOrdenServicioDetalle "
             "AND P.idCuota = OC.idCuota) "
             "INNER JOIN Items I ON D.idItem = I.idItem "
             "LEFT JOIN Personal PE ON PE.idPersonal = P.idPersonal ") +
         JoinsFacturas(s, true) +
         QStringLiteral(
             "LEFT JOIN PagosComisiones PC ON P.idPagoComision = PC.idPagoComision "
             "LEFT JOIN MovimientoCuenta MC ON OC.idMovimientoCuenta = MC.idMovimientoCuenta");
}

QString SelectRelacionServicios(const clsSQLSyntaxEngine& s) {
  // What the instalment leaves once its costs are taken away: the base the
  // servers' and the company's shares are a part of.
  const QString base = QStringLiteral(
      "(OC.MontoCuota - OC.CostoBase - OC.CostoDeducibleTDC - OC.CostoDeducibleTDCPersonal - OC.CostoInsumos - "
      "OC.CostoLab)");
  // The share's part of the base; 0 for a base of nothing. The share is
  // made a decimal first: SQLite divides two whole numbers to a whole one.
  const auto parte = [&](const QString& participacion, const QString& alias) {
    // The result is a fraction, not a percentage. An instalment of 1000 with costs of 200, 50, 0,
    // 100 and 50 leaves a base of 600, and a share of 240 gives 240 * 1.0 / 600 = 0.4. The test
    // for 0 avoids a division by zero; a negative base is still divided and turns the sign of the
    // share.
    return s.sIIF(base + QStringLiteral("=0"), QStringLiteral("0"),
                  QStringLiteral("( ") + participacion + QStringLiteral(" * 1.0 / ") + base + QStringLiteral(" ) "),
                  alias);
  };
  // Gives one row per instalment. The join to OC keeps an instalment only if it or its order has
  // an idVenta, so work not yet invoiced stays out. That test reads the ids alone: whether the
  // sale was made and not annulled only affects the invoice columns.
  return QStringLiteral(
             "SELECT D.idOrdenServicioDetalle AS cpoCODIGO, D.idItem AS cpoDETALLE_CODIGOITEM, I.Descripcion AS "
             "cpoDETALLE_NOMBREITEMCONMARCA, D.Cant AS cpoDETALLE_CANTIDAD, OC.MontoCuota AS "
             "cpoDETALLE_PRECIOTOTALNETO, (OC.CostoDeducibleTDC + OC.CostoDeducibleTDCPersonal) AS cpoCOSTOTDC, "
             "OC.CostoBase AS cpoCOSTOITEM, OC.CostoInsumos AS cpoCOSTOINSUMOS, (OC.CostoBase+OC.CostoInsumos) AS "
             "cpoCOSTOBASEINSUMOS, OC.CostoLab AS cpoCOSTOLAB, O.idPaciente AS cpoIDPACIENTE, O.FechaCreacion AS "
             "cpoFechaOrden, ") +
         ColumnasFactura(s) +
         QStringLiteral(
             ", OC.UtilidadServidores AS cpoDETALLE_COMISIONSERVIDORES, OC.UtilidadEmpresa AS cpoDETALLE_UTILIDAD, "
             "D.idOrden AS cpoDETALLE_CODIGOSERVICIO, OC.idCuota AS cpoNUMEROCUOTA, (OC.CostoBase + "
             "OC.CostoDeducibleTDC + OC.CostoDeducibleTDCPersonal) AS cpoCostoBaseTDC, ") +
         parte(QStringLiteral("OC.UtilidadServidores"), QStringLiteral("cpoPCTSERV")) + QStringLiteral(", ") +
         parte(QStringLiteral("OC.UtilidadEmpresa"), QStringLiteral("cpoPCTUTILIDAD")) + QStringLiteral(", ") + base +
         QStringLiteral(
             " AS cpoDETALLE_BASE FROM OrdenServiciosDetalle D "
             "INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden "
             "INNER JOIN OrdenServiciosDetalleCuotas OC ON (D.idOrdenServicioDetalle = OC.idOrdenServicioDetalle AND "
             "(OC.idVenta IS NOT NULL OR O.idVenta IS NOT NULL)) "
             "INNER JOIN Items I ON D.idItem = I.idItem ") +
         JoinsFacturas(s, true) +
         QStringLiteral("LEFT JOIN MovimientoCuenta MC ON ( OC.idMovimientoCuenta = MC.idMovimientoCuenta )");
}

QString SelectRelacionInsumos(const clsSQLSyntaxEngine& s) {
  // Each supply's total goes to one of two columns by CostoFinal. A unit cost of 5 and a quantity
  // of 3 give 15 in the definitive column when the cost is final, with NULL in the estimated one,
  // and the other way round when it is not.
  const QString total = QStringLiteral("(OI.CostoUnitario * OI.Cant)");
  return QStringLiteral(
             "SELECT P.Nombre AS cpoNOMBRE, D.PrimerPersonal AS cpoCODIGOPERSONAL, O.FechaCreacion AS "
             "cpoDETALLE_FECHASERVICIO, D.idOrdenServicioDetalle AS cpoCODIGO, D.idItem AS cpoDETALLE_CODIGOITEM, "
             "I.Descripcion AS cpoDETALLE_NOMBREITEMCONMARCA, D.PrecioTotalNeto AS cpoDETALLE_PRECIOTOTALNETO, "
             "D.CostoInsumos AS cpoCOSTOINSUMOS, D.CostoLab AS cpoCOSTOLAB, OI.idItem AS cpoINSUMO_CODIGO, "
             "I2.Descripcion AS cpoINSUMO_DESCRIPCION, OI.Cant AS cpoINSUMO_CANT, OI.idUnidad AS "
             "cpoINSUMO_UNIDAD, ") +
         s.CampoSiNoExt(QStringLiteral("OI.EsInsumo=") + s.sFalse(), QStringLiteral("cpoINSUMO_ESLAB")) +
         QStringLiteral(", ") +
         s.sIIF(QStringLiteral("OI.CostoFinal=") + s.sTrue(), total, QStringLiteral("NULL"),
                QStringLiteral("cpoINSUMOS_COSTOTOTALDEFINITIVO")) +
         QStringLiteral(", ") +
         s.sIIF(QStringLiteral("OI.CostoFinal=") + s.sFalse(), total, QStringLiteral("NULL"),
                QStringLiteral("cpoINSUMOS_COSTOTOTALESTIMADO")) +
         QStringLiteral(
             ", DOC.Numero AS cpoDETALLE_NUMEROFACTURA, DOC.Fecha AS cpoDETALLE_FECHA, D.idOrden AS "
             "cpoDETALLE_CODIGOSERVICIO FROM OrdenServiciosDetalle D "
             "INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden "
             "INNER JOIN OrdenServiciosDetalleInsumos OI ON (D.idOrdenServicioDetalle = OI.idOrdenServicioDetalle) "
             "INNER JOIN Items I ON D.idItem = I.idItem "
             "INNER JOIN Items I2 ON OI.idItem = I2.idItem "
             "LEFT JOIN Personal P ON D.PrimerPersonal = P.idPersonal ") +
         JoinsFacturas(s, false);
}

// The period dialog's column, the preset it offers first and the services
// filter's preset of each report.
struct Preguntas {
  QString campoPeriodo;
  int posicion;
};
// A given order changes just the preset position, from 3 to 0, and only for the staff listing. The
// default case serves the supplies listing.
Preguntas PreguntasDe(int numero, bool ordenDado) {
  switch (numero) {
    case RamaActividadServicios::kActividadPersonal:
      // The period only gives the filter its dates: no column of ours.
      return {QStringLiteral("__CampoF__"), ordenDado ? 0 : 3};
    case RamaActividadServicios::kRelacionServicios:
      return {QStringLiteral("V.FechaValidacion"), 3};
    default:
      return {QStringLiteral("O.FechaCreacion"), 3};
  }
}

// A yes-or-no question of the report; No in an unattended run.
bool Preguntar(const clsZelReportes& reportes, const ContextoCorridaReporte& contexto, const QString& texto) {
  // Answered before any window is opened, so an unattended run never waits here; the log keeps the
  // question that was skipped.
  if (contexto.Expreso) {
    qInfo().noquote() << "reportes (expreso): se responde No a" << texto;
    return false;
  }
  return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question, reportes.NombreProducto()) == vb::Yes;
}

// What this workstation serves, as its service windows name it (a
// patient, an appliance, a vehicle): the reports ask and print that word.
QString ActorServido() {
  // The workstation may be missing or its word blank; both end in "Paciente", so the captions and
  // the question always have a word to show.
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  const QString actor = ws ? ws->ActorServicioSinDosPuntos().trimmed() : QString();
  return actor.isEmpty() ? QStringLiteral("Paciente") : actor;
}

QString PreguntaNombreActor() {
  return QStringLiteral("¿Desea incluir el nombre del ") + ActorServido().toLower() + QStringLiteral("?");
}

}  // namespace

// Names the columns the services filter may write its conditions on. They use the aliases of this
// file's SELECT texts, so renaming an alias there means renaming it here too.
IIntervalos::CamposServicios RamaActividadServicios::CamposFiltro(int numero) {
  IIntervalos::CamposServicios c;
  c.CampoServicio = QStringLiteral("D.idItem");
  c.CampoPersonal = QStringLiteral("P.idPersonal");
  c.CampoRol = QStringLiteral("P.idRol");
  c.FiltroFechaCampoCuotas = false;
  c.CampoCuotaIdVenta = QStringLiteral("OC.idVenta");
  c.CampoCuotaIdMovimientoCuenta = QStringLiteral("OC.idMovimientoCuenta");
  c.CampoOSDPUIdPagoComision = QStringLiteral("P.idPagoComision");
  c.CampoFechaOrden = QStringLiteral("O.FechaCreacion");
  c.CampoFechaCuotaVenta = QStringLiteral("V2.FechaValidacion");
  c.CampoFechaCuotaRecibo = QStringLiteral("MC.Fecha");
  // The alias P is not the same table everywhere: it is the detail's staff in the first listing,
  // absent from the services one, and Personal in the supplies one. The last two also give the
  // detail's key in CampoIDServicioDetalleSub.
  switch (numero) {
    case kActividadPersonal:
      c.Preset = QStringLiteral("actividadpersonal");
      break;
    case kRelacionServicios:
      c.CampoIDServicioDetalleSub = QStringLiteral("D.idOrdenServicioDetalle");
      c.Preset = QStringLiteral("serviciosfacturados");
      break;
    default:
      c.CampoIDServicioDetalleSub = QStringLiteral("D.idOrdenServicioDetalle");
      c.Preset = QStringLiteral("relacioninsumos");
      break;
  }
  return c;
}

ConsultaListadoReporte RamaActividadServicios::Consulta(const clsSQLSyntaxEngine& s, int numero,
                                                        const QString& filtro, std::optional<qint64> orden) {
  ConsultaListadoReporte q;
  switch (numero) {
    case kActividadPersonal:
      q << SelectActividadPersonal(s);
      break;
    case kRelacionServicios:
      q << SelectRelacionServicios(s);
      break;
    default:
      q << SelectRelacionInsumos(s);
      break;
  }
  // Applied to each of the three listings whatever the filter says, so an order not marked valid
  // is not listed.
  q.Condicion(QStringLiteral("O.Valido = ") + s.sTrue());
  // A filter of nothing but spaces is left out, as it would add a condition with no content.
  if (!filtro.trimmed().isEmpty()) q.Condicion(filtro);
  // The order's id is bound to the placeholder, unlike the filter, which goes in as text. For the
  // other two listings a given order is ignored.
  if (numero == kActividadPersonal && orden) q.Condicion(QStringLiteral("D.idOrden = ?"), {*orden});
  // Each listing by the groups of its design, then to its single row.
  switch (numero) {
    case kActividadPersonal:
      // The last column is the staff row's own key, so two rows of the same person and instalment
      // keep their order from one run to the next.
      q << QStringLiteral(
          " ORDER BY P.idPersonal, D.idOrden, OC.idOrdenServicioDetalle, OC.idCuota, "
          "P.idOrdenServicioDetallePersonal");
      break;
    case kRelacionServicios:
      q << QStringLiteral(" ORDER BY D.idOrden, D.idOrdenServicioDetalle, OC.idCuota");
      break;
    default:
      q << QStringLiteral(" ORDER BY D.PrimerPersonal, D.idOrden, D.idOrdenServicioDetalle, OI.id");
      break;
  }
  return q;
}

bool RamaActividadServicios::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  // Must come before the next line, which dereferences the report's syntax engine without a test
  // of its own.
  if (!llamada.Sintaxis(true)) return false;
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  const int numero = llamada.Numero();

  // Report 84 given one order runs it without questions.
  std::optional<qint64> orden;
  if (numero == kActividadPersonal && contexto.Parametros.Tiene(kOrdenDado)) {
    qint64 id = 0;
    // An order that was given but cannot be read as an id stops the report; going on would list
    // all orders in its place.
    if (!llamada.Id(kOrdenDado, id)) return false;
    orden = id;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The period: only its dates and its description are used, the
  // services filter applies them.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  const Preguntas p = PreguntasDe(numero, orden.has_value());
  QString condicionPeriodo, descriptor;
  QDateTime desde, hasta;
  // Fills desde and hasta, which the services filter below receives, so the two questions cannot
  // change places. The condition it composes is not used afterwards.
  if (!intervalos->form_qryIntervalo(p.campoPeriodo, condicionPeriodo, descriptor, {}, p.posicion, {}, desde, hasta,
                                     false, false))
    return false;

  // 2. The services filter on the report's own columns.
  IIntervalos::CamposServicios campos = CamposFiltro(numero);
  QString descriptorFiltro, filtro;
  // Up to this point the method has set neither the filter text nor the query nor the design, so a
  // false from either question leaves those three as they were.
  if (!intervalos->FormQueryServicios(descriptorFiltro, filtro, desde, hasta, campos)) return false;

  // 3. The filter text.
  contexto.DescripcionFiltro = descriptor;
  // The staff listing adds the line break even when the services filter has no description; the
  // others add it only with a text to follow.
  if (numero == kActividadPersonal || !descriptorFiltro.isEmpty())
    contexto.DescripcionFiltro += kCRLF + descriptorFiltro;

  // 4. The query.
  Consulta(s, numero, filtro, orden).Entregar(contexto);

  // 5. The report's own design settings; a design without the section or
  // control is left as it is.
  for (const char* columna : {"lblcpoPACIENTE", "lblcpoIDPACIENTE"})
    ConsultaListadoReporte::Propiedad(contexto.Diseno, QLatin1String(columna), QStringLiteral("Caption"),
                                      ActorServido());
  if (numero == kActividadPersonal) {
    // A given order counts as a yes to both questions: the || skips Preguntar, so the settings are
    // applied even in an unattended run, where the question itself would be answered No.
    if (orden || Preguntar(reportes, contexto,
                           QStringLiteral("¿Desea mostrar los datos de cada servidor en páginas separadas?")))
      ConsultaListadoReporte::Propiedad(contexto.Diseno, QStringLiteral("GroupFooter1"), QStringLiteral("NewPage"), 2);
    if (orden || Preguntar(reportes, contexto, PreguntaNombreActor())) {
      // The two settings go together: the name field becomes visible, and its header section no
      // longer lies beneath the section that follows.
      ConsultaListadoReporte::Propiedad(contexto.Diseno, QStringLiteral("H_Orden"), QStringLiteral("UnderlayNext"),
                                        false);
      ConsultaListadoReporte::Visible(contexto.Diseno, QStringLiteral("fldPaciente"), true);
    }
  } else if (numero == kRelacionServicios) {
    // Without a given order to stand in for the answer, this listing always asks, and an
    // unattended run leaves the name out. The supplies listing has no question of its own here.
    if (Preguntar(reportes, contexto, PreguntaNombreActor())) {
      ConsultaListadoReporte::Propiedad(contexto.Diseno, QStringLiteral("H_Servicio"),
                                        QStringLiteral("UnderlayNext"), false);
      ConsultaListadoReporte::Visible(contexto.Diseno, QStringLiteral("fldPaciente"), true);
    }
  }
  return true;
}

namespace {
// Builder II picks it by each of its three entries.
const std::shared_ptr<RamaActividadServicios> g_rama = std::make_shared<RamaActividadServicios>();
// The registrations must stay below g_rama: objects in one source file are initialised in the
// order they are written, and placed above it they would pass on a pointer not yet set.
const RegistroRamaReporte2 g_registro84({RamaActividadServicios::kActividadPersonal}, g_rama);
const RegistroRamaReporte2 g_registro91({RamaActividadServicios::kRelacionServicios}, g_rama);
const RegistroRamaReporte2 g_registro106({RamaActividadServicios::kRelacionInsumos}, g_rama);
}  // namespace
