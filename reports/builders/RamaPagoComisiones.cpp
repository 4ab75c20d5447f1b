/*
 * Prepares a payment voucher and the two listings placed inside it, all three from one payment
 * number. Preparar reads that number, and for the voucher alone it first empties the slots,
 * prepares the two subreports and looks up the user's name. It then has Consulta write the query
 * that fits the report number and delivers it to the run. The two listings are registered to the
 * same object as the voucher, and they skip the voucher's block, so they place no subreports
 * themselves.
 */
#include "RamaPagoComisiones.h"

#include <QList>
#include <utility>

#include "IAplicacion.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/SubreporteReporte1.h"

namespace {

const QString kIdPago = QStringLiteral("idPago");

}  // namespace

DeclaracionParametros RamaPagoComisiones::Declaracion(const QString& clave) const {
  // The voucher keeps the base class's declaration. Any other key accepts idPago as a whole
  // number, the same name and type under which Preparar hands it to the subreports.
  if (clave == RegistroConstructoresReporte::ClaveNumerada(kComprobante)) return RamaReporte1::Declaracion(clave);
  return DeclaracionParametros().Toma(kIdPago, ParametrosReporte::Tipo::Entero);
}

bool RamaPagoComisiones::Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idPago, const QString& usuario,
                                  ConsultaListadoReporte& q) {
  switch (numero) {
    // Two separate subqueries keep the sums apart: joining both tables would pair each staff line
    // with each bonus and count amounts several times. COALESCE matters because SUM over no rows
    // is NULL, and NULL plus a number is NULL. Staff lines of 30 and 20 with one bonus of 5 times
    // 2 give 60; without the bonus they give 50.
    case kComprobante:
      // The amount is what the payment posted: every staff line and every
      // bonus that names it.
      q << QStringLiteral("SELECT PC.idPagoComision AS cpoCODIGO, ") + s.Strg(QStringLiteral("PERSONAL:")) +
               QStringLiteral(
                   " AS cpoTIPOACTOR, PE.Nombre AS cpoNOMBREACTOR, NULL AS cpoCOBRADOR, ((SELECT "
                   "COALESCE(SUM(PS.MontoCalculado), 0) FROM OrdenServiciosDetallePersonal PS WHERE "
                   "PS.idPagoComision = PC.idPagoComision) + (SELECT COALESCE(SUM(BS.Monto * BS.Cant), 0) FROM "
                   "BonificacionesPersonal BS WHERE BS.idPagoComision = PC.idPagoComision)) AS cpoMONTO, "
                   "PC.FechaCreacion AS cpoFECHA, ") +
               s.Strg(usuario.trimmed()) +
               QStringLiteral(
                   " AS cpoREALIZADOPOR FROM PagosComisiones PC LEFT JOIN Personal PE ON PE.idPersonal = "
                   "PC.idPersonal");
      q.Condicion(QStringLiteral("PC.idPagoComision = ?"), {idPago});
      return true;
    // The instalment is joined on both the service line and idCuota. On the line alone, a staff
    // row would repeat for each instalment of that line, with the amounts of the others.
    case kServicios:
      // From the staff line outwards, so that every line the payment paid
      // is printed even when its order or item is gone.
      q << QStringLiteral(
          "SELECT P.idOrdenServicioDetallePersonal AS cpoCODIGO, P.idCuota AS cpoNUMEROCUOTA, P.idPersonal AS "
          "cpoCODIGOPERSONAL, P.idRol AS cpoROL, P.MontoCalculado AS cpoCALCULADO, P.PorcentajeCalculado AS "
          "cpoPORCENTAJECALCULADO, P.MontoParticipacion AS cpoMONTOPARTICIPACION, P.PorcentajeParticipacion AS "
          "cpoPORCENTAJEPARTICIPACION, PE.Nombre AS cpoNOMBRE, D.idItem AS cpoCODIGOITEM, I.Descripcion AS "
          "cpoDESCRIPCIONITEM, D.idOrden AS cpoDETALLE_CODIGOSERVICIO, OC.MontoCuota AS cpoPRECIO, "
          "(OC.CostoDeducibleTDC + OC.CostoDeducibleTDCPersonal) AS cpoCOSTOTDC, OC.CostoBase AS cpoCOSTOITEM, "
          "OC.CostoInsumos AS cpoCOSTOINSUMOS, (OC.CostoBase + OC.CostoInsumos) AS cpoCOSTOBASEINSUMOS, OC.CostoLab "
          "AS cpoCOSTOLAB, O.idPaciente AS cpoPACIENTE, O.FechaCreacion AS cpoFecha FROM "
          "OrdenServiciosDetallePersonal P LEFT JOIN OrdenServiciosDetalleCuotas OC ON OC.idOrdenServicioDetalle = "
          "P.idOrdenServicioDetalle AND OC.idCuota = P.idCuota LEFT JOIN OrdenServiciosDetalle D ON "
          "D.idOrdenServicioDetalle = P.idOrdenServicioDetalle LEFT JOIN OrdenServicios O ON O.idOrden = D.idOrden "
          "LEFT JOIN Items I ON I.idItem = D.idItem LEFT JOIN Personal PE ON PE.idPersonal = P.idPersonal");
      q.Condicion(QStringLiteral("P.idPagoComision = ?"), {idPago});
      // The staff row's own id comes last, so two members on the same line and instalment print in
      // a fixed order.
      q << QStringLiteral(" ORDER BY D.idOrden, P.idOrdenServicioDetalle, P.idCuota, P.idOrdenServicioDetallePersonal");
      return true;
    case kBonificaciones:
      // The total of a row is Monto times Cant, the same product the voucher adds up, so this list
      // agrees with the bonus part of the voucher's amount.
      q << QStringLiteral(
          "SELECT B.id AS cpoID, B.FechaCreacion AS cpoFecha, B.TipoBonificacion AS cpoConcepto, T.Descripcion AS "
          "cpoDescripcion, B.Detalles AS cpoDetalles, B.Monto AS cpoMonto, B.Cant AS cpoCant, (B.Monto * B.Cant) AS "
          "cpoTotal FROM BonificacionesPersonal B LEFT JOIN TipoBonificacionPersonal T ON T.id = B.TipoBonificacion");
      q.Condicion(QStringLiteral("B.idPagoComision = ?"), {idPago});
      q << QStringLiteral(" ORDER BY B.FechaCreacion, B.id");
      return true;
    // An unknown number leaves the query untouched, and Preparar then returns without delivering
    // anything.
    default:
      return false;
  }
}

bool RamaPagoComisiones::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  qint64 id = 0;
  // Without a payment number there is nothing to select, so the run stops before any slot or text
  // is changed.
  if (!llamada.Id(kIdPago, id)) return false;
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  const int numero = llamada.Numero();
  QString usuario;
  if (numero == kComprobante) {
    // The voucher shows no filter text.
    c.DescripcionFiltro.clear();
    // Its design shows slots 1 to 4: nothing an earlier run left may stay.
    llamada.VaciarRanuras();
    // The list is prepared only after the slots have been emptied; the other way round, the
    // emptying would wipe the subreports just placed. Both entries carry the same payment number,
    // 108 for slot 1 and 109 for slot 2.
    QList<SubreporteReporte1> subreportes;
    for (const auto& [ranura, n] : {std::pair{1, kServicios}, std::pair{2, kBonificaciones}}) {
      SubreporteReporte1 sub;
      sub.Ranura = ranura;
      sub.Numero = n;
      sub.Parametros.Entero(kIdPago, id);
      subreportes << sub;
    }
    // A failure has emptied the slots already.
    if (!llamada.PrepararSubreportes(subreportes)) return false;
    // The voucher is made by the user who prints it.
    if (IAplicacion* app = llamada.Reportes().Aplicacion()) {
      // Only the user's name is used; the group and the salesperson are there because the call
      // takes them. With no application object the name stays empty and the voucher is still
      // prepared.
      QString grupo, vendedor;
      app->DatosUsuario(usuario, grupo, vendedor);
    }
  }
  ConsultaListadoReporte q;
  if (!Consulta(*s, numero, id, usuario, q)) return false;
  q.Entregar(c);
  return true;
}

namespace {
// Builder II picks it by the keys of its two entries.
const std::shared_ptr<RamaPagoComisiones> g_rama = std::make_shared<RamaPagoComisiones>();
// Both registrations share g_rama, which has to be defined above them: objects of one source file
// are initialised in the order they are written.
const RegistroRamaReporte2 g_registroSubreportes({RamaPagoComisiones::kServicios, RamaPagoComisiones::kBonificaciones},
                                                  g_rama);
const RegistroRamaReporte2 g_registroComprobante({RamaPagoComisiones::kComprobante}, g_rama);
}  // namespace
