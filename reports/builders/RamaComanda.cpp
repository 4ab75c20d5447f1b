/*
 * Builds the query that prints a kitchen ticket, in two database steps. Preparar validates the id
 * and the area, has Total add up the amounts with a first query, and passes the result to
 * Consulta, which writes it into the second query as a constant. Total and Consulta pick the
 * ticket or the whole sale by the same porVenta flag, so both must receive the same id, flag and
 * area for the printed sum to match the lines.
 */
#include "RamaComanda.h"

#include <QVariant>

#include "RegistroRamaReporte2.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kId = QStringLiteral("idComanda");
const QString kArea = QStringLiteral("idAreaComanda");
const QString kPorVenta = QStringLiteral("PorVenta");
// The generic customer: a sale of it has no customer block.
const QString kClienteGenerico = QStringLiteral("DEF");

// The ticket's own lines: those sent with a normal ticket that still stand,
// and those removed with a voiding one; then the ticket, or every ticket of
// the sale.
QString UnionComanda(const clsSQLSyntaxEngine& s, bool porVenta) {
  // The two alternatives test Quitado in opposite ways, so a ledger line joins through one of
  // them: a line sent with ticket 10 and removed by ticket 11 joins 11, through
  // idComandaAnulacion. The outer parentheses around the OR matter, because without them the
  // ticket or sale condition would limit the second alternative alone. The text holds one
  // placeholder, for the id.
  return QStringLiteral("INNER JOIN Comandas CO ON (((MI.Anulado = ") + s.sFalse() +
         QStringLiteral(" AND MI.Quitado = ") + s.sFalse() +
         QStringLiteral(" AND MI.idComanda = CO.idComanda AND CO.EsAnulacion = ") + s.sFalse() +
         QStringLiteral(") OR (MI.Quitado = ") + s.sTrue() +
         QStringLiteral(" AND MI.idComandaAnulacion = CO.idComanda AND CO.EsAnulacion = ") + s.sTrue() +
         QStringLiteral(")) AND ") + (porVenta ? QStringLiteral("CO.idVenta") : QStringLiteral("CO.idComanda")) +
         QStringLiteral(" = ?)");
}

}  // namespace

void RamaComanda::Consulta(const clsSQLSyntaxEngine& s, qint64 id, bool porVenta, const QString& area, Monto total,
                           ConsultaListadoReporte& q) {
  const QString nulo = QStringLiteral("NULL");
  // Tests the joined customer, not V.idCliente: the LEFT JOIN below leaves C empty for the generic
  // customer too, so both cases blank the captions and the amount to pay.
  const QString sinCliente = QStringLiteral("C.idCliente IS NULL");
  // Labelled texts become NULL when their value is missing, so that a caption such as "FORMA DE
  // PAGO: " never prints alone. The branch's address and telephones each win over the customer's
  // on their own: a branch with an address but no telephones prints its address with the
  // customer's telephones. cpoMontoAPagar is the total of the whole sale, while cpoSUMAPRECIOFULL
  // covers the lines of this area and repeats on each row.
  q << QStringLiteral(
           "SELECT V.idVenta cpoCODIGOVENTA, WS.Nombre cpoESTACION, I.idItem cpoCODIGOITEM, I.Descripcion "
           "cpoDESCRIPCIONITEM, MI.Cant cpoCANTIDAD, CO.idComanda cpoIDCOMANDA, ") +
           s.AhoraServidor() +
           QStringLiteral(
               " cpoFECHAEMISION, V.Ambiente cpoCODIGOAMBIENTE, V.Mesa cpoCODIGOMESA, CDE.idAreaComanda "
               "cpoCOMANDERADESTINO, (MI.PrecioTotalNeto + MI.Impuesto) cpoPRECIOFULL, MI.idUnidad cpoUNIDAD, "
               "V.idUsuario cpoUSUARIO, MI.SumarioVariantes cpoVARIANTES, MI.SumarioOpcionesCompuesto "
               "cpoOPCIONESCOMPUESTO, ") +
           s.sIIF(QStringLiteral("CO.EsAnulacion = ") + s.sTrue(), s.Strg(QStringLiteral("***ANULACION***")),
                  s.Strg(QStringLiteral("COMANDA"))) +
           QStringLiteral(
               " cpoTITULOCOMANDA, P.Nombre cpoNOMBREVENDEDOR, Amb.Descripcion cpoAmbienteDescripcion, "
               "Mes.Descripcion cpoMesaDescripcion, V.DocumentoCompra cpoNOMBRECLIENTEATENDER, ") +
           s.sIIF(QStringLiteral("V.FormaDePagoSugerido IS NULL"), nulo,
                  s.Concat({s.Strg(QStringLiteral("FORMA DE PAGO: ")), QStringLiteral("V.FormaDePagoSugerido")})) +
           QStringLiteral(" cpoFormaDePago, ") + s.sIIF(sinCliente, nulo, s.Strg(QStringLiteral("MONTO A PAGAR:"))) +
           QStringLiteral(" cpoTituloMontoAPagar, ") + s.sIIF(sinCliente, nulo, QStringLiteral("V.GranTotal")) +
           QStringLiteral(
               " cpoMontoAPagar, C.Descripcion cpoDescripcionCliente, C.RIF cpoRIFCliente, C.Representante "
               "cpoRepresentanteCliente, ") +
           s.sIIF(QStringLiteral("CS.Direccion IS NULL"), QStringLiteral("C.Direccion"), QStringLiteral("CS.Direccion")) +
           QStringLiteral(" cpoDireccionCliente, CS.Referencia cpoReferenciaCliente, ") +
           s.sIIF(QStringLiteral("(C.Telefonos IS NULL AND CS.Telefonos IS NULL)"), nulo,
                  s.Concat({s.Strg(QStringLiteral("Telefonos: ")),
                            s.sIIF(QStringLiteral("CS.Telefonos IS NULL"), QStringLiteral("C.Telefonos"),
                                   QStringLiteral("CS.Telefonos"))})) +
           QStringLiteral(" cpoTelefonosCliente, C.Observaciones cpoObservacionesCliente, C.idCliente cpoIdCliente, ") +
           s.sIIF(sinCliente, nulo, s.Strg(QStringLiteral("DATOS PARA LA ENTREGA:"))) +
           QStringLiteral(" cpoTituloEntrega, ") + s.CampoMonedaMoneda(total.diezmilesimas()) +
           QStringLiteral(" cpoSUMAPRECIOFULL");
  q << QStringLiteral(
      " FROM Ventas V INNER JOIN MovimientoInventario_A MI ON (V.idVenta = MI.idVenta) INNER JOIN ItemsUnidades IU "
      "ON (MI.idItem = IU.idItem AND MI.idUnidad = IU.idUnidad) INNER JOIN Items I ON IU.idItem = I.idItem ");
  // Placeholders are positional, so the fragments must be appended in this order: the id here,
  // then the area and the generic customer twice in the next one.
  q.Agregar(UnionComanda(s, porVenta), {id});
  // The test against the generic customer sits in the ON clauses on purpose: moved to a WHERE, it
  // would drop the lines of such sales, and those of sales without a customer, instead of just
  // emptying the customer columns. The inner join to the destinations keeps the lines routed to
  // this area, one row for each destination row.
  q.Agregar(QStringLiteral(
                " INNER JOIN EstacionesDeTrabajo WS ON CO.Estacion = WS.idEstacion INNER JOIN "
                "MovimientoInventario_A_ComanderasDestino CDE ON (MI.idMovimientoInventario = "
                "CDE.idMovimientoInventario AND CDE.idAreaComanda = ?) LEFT JOIN Personal P ON V.idUsuario = "
                "P.idPersonal LEFT JOIN Ambientes Amb ON V.Ambiente = Amb.idAmbiente LEFT JOIN Mesas Mes ON V.Mesa = "
                "Mes.idMesa LEFT JOIN Clientes C ON (C.idCliente = V.idCliente AND C.idCliente <> ?) LEFT JOIN "
                "ClientesSedes CS ON (CS.idCliente = V.idCliente AND CS.idCliente <> ? AND CS.idSede = V.idSede)"),
            {area, kClienteGenerico, kClienteGenerico});
  // By line, then ticket: a line sent and later voided prints its rows
  // together when the sale's tickets print at once.
  q << QStringLiteral(" ORDER BY MI.idMovimientoInventario, CO.idComanda, CDE.idRenglonComandera");
}

// Joins through the sending ticket only, so the id of a voiding ticket finds no lines and nothing
// is added. Lines of 10.00 plus 1.60 tax and 5.00 plus 0.80 tax give 17.40.
std::optional<Monto> RamaComanda::Total(clsDB& db, qint64 id, bool porVenta, const QString& area) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString sql =
      QStringLiteral("SELECT MI.PrecioTotalNeto, MI.Impuesto FROM MovimientoInventario_A MI INNER JOIN Comandas CO ON "
                     "MI.idComanda = CO.idComanda INNER JOIN MovimientoInventario_A_ComanderasDestino CDE ON "
                     "(MI.idMovimientoInventario = CDE.idMovimientoInventario AND CDE.idAreaComanda = ?) WHERE "
                     "MI.Anulado = ") +
      s.sFalse() + QStringLiteral(" AND MI.Quitado = ") + s.sFalse() + QStringLiteral(" AND CO.EsAnulacion = ") +
      s.sFalse() + QStringLiteral(" AND ") + (porVenta ? QStringLiteral("CO.idVenta") : QStringLiteral("CO.idComanda")) +
      QStringLiteral(" = ?");
  clsRecordset rs;
  // The area is bound before the id because its placeholder comes first, in the join. A failed
  // query gives nullopt, which keeps it apart from a ticket with no standing lines; Preparar turns
  // it into the message the run reports.
  if (!db.AbrirRsParam(rs, sql, {area, id}, {.soloAvance = true, .avisarError = false})) return std::nullopt;
  // Summed here, exactly, whatever the engine stores the amounts as.
  Monto total;
  for (; !rs.Eof(); rs.MoveNext())
    total += rs.MontoCampo(QStringLiteral("PrecioTotalNeto")) + rs.MontoCampo(QStringLiteral("Impuesto"));
  return total;
}

bool RamaComanda::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  qint64 id = 0;
  if (!llamada.Id(kId, id)) return false;
  const QString area = c.Parametros.LeerCodigo(kArea);
  // The trim serves the test alone; the code is bound exactly as it was read.
  if (area.trimmed().isEmpty()) {
    c.Motivo = QStringLiteral("Falta el área de comanda que se imprime.");
    return false;
  }
  const bool porVenta = c.Parametros.LeerIndicador(kPorVenta);
  clsDB* db = llamada.Reportes().DB();
  if (!db) {
    c.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  // Has to run before Consulta, which needs the finished amount to write its constant column.
  const std::optional<Monto> total = Total(*db, id, porVenta, area);
  if (!total) {
    c.Motivo = QStringLiteral("No se pudo calcular el total de la comanda: ") + db->UltimoError().text();
    return false;
  }
  ConsultaListadoReporte q;
  Consulta(db->Sintaxis(), id, porVenta, area, *total, q);
  q.Entregar(c);
  return true;
}

namespace {
// Entry 21 of builder II.
const RegistroRamaReporte2 g_registro({RamaComanda::kComanda}, std::make_shared<RamaComanda>());
}  // namespace
