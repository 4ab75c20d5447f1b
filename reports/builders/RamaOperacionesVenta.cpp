/*
 * Composes the query of a sales listing and hands it to the report run. Preparar gathers a period
 * and a state, turns the answer into an Estado and passes both to Consulta, which writes the SQL
 * into a ConsultaListadoReporte; DescripcionEstado words the same state for the filter text.
 * Preparar sets the filter description and delivers the query only once both answers are in. The
 * class holds no data of its own, so the one instance registered at the end serves each run of its
 * key.
 */
#include "RamaOperacionesVenta.h"

#include <memory>

#include "CadenasReportes.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

// "( A N U L A D O )"
constexpr int kCadenaAnulado = 36650;
const QString kCRLF = QStringLiteral("\r\n");

// The sale's first document of one kind (0 invoice, 1 delivery note, 2
// quotation), so a sale with two of a kind still lists each line once.
QString Documento(const QString& alias, int tipo) {
  const QString t = QString::number(tipo);
  // The lowest idFactura stands for the first document. A sale with documents 40 and 57 of this
  // kind joins only 40. For a sale with none, MIN gives NULL, which matches nothing, and the left
  // join keeps the sale with no number in that column.
  return QStringLiteral(" LEFT JOIN Documentos ") + alias + QStringLiteral(" ON ") + alias +
         QStringLiteral(".idFactura = (SELECT MIN(X.idFactura) FROM Documentos X WHERE X.idVenta = E.idVenta AND "
                        "X.Tipo = ") +
         t + QStringLiteral(")");
}

}  // namespace

QString RamaOperacionesVenta::DescripcionEstado(Estado estado) {
  switch (estado) {
    case Estado::Validas:
      return QStringLiteral("Solo ventas válidas");
    case Estado::AnuladasDespues:
      return QStringLiteral("Solo ventas anuladas después de validar");
    case Estado::AnuladasAntes:
      // Leaves the switch for the return below, so the function ends with a text on this path too.
      break;
  }
  return QStringLiteral("Solo ventas anuladas antes de validar");
}

void RamaOperacionesVenta::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                    const QDateTime& desde, const QDateTime& hasta, Estado estado,
                                    ConsultaListadoReporte& q) {
  q << QStringLiteral(
           "SELECT E.idVenta cpoCODIGO, E.idCliente cpoCLIENTE_CODIGO, Clientes.Descripcion cpoCLIENTE_NOMBRE, "
           "E.FechaValidacion cpoFECHA, D1.Numero cpoFACTURA, D2.Numero cpoNE, D3.Numero cpoPRESUPUESTO, "
           "Personal.Nombre cpoNOMBREUSUARIO, E.RealizadoPor cpoVendedor, E.Ambiente cpoAmbiente, E.Mesa cpoMesa, "
           "E.SubTotal cpoSUBTOTAL, (E.Descuentos + E.OtroDescuento) cpoDESCUENTOS, E.Impuestos cpoIMPUESTOS, "
           "E.GranTotal cpoGRANTOTAL, E.Notas cpoOBSERVACIONES, ") +
           s.sIIF(QStringLiteral("E.Anulado = ") + s.sTrue(), s.Strg(CadenasReportes::texto(kCadenaAnulado)),
                  s.Strg(QString(), true)) +
           QStringLiteral(
               " cpoANULADO, MI.idItem cpoDETALLE_CODIGOITEM, Items.Descripcion cpoDETALLE_DESCRIPCIONITEM, "
               "Items.idMarca cpoDETALLE_CODIGOMARCA, Items.idDepartamento cpoDETALLE_CODIGODEPARTAMENTO, "
               "MI.idUnidad cpoDETALLE_UNIDAD, MI.Cant cpoDETALLE_CANT, MI.idDeposito cpoDETALLE_DEPOSITO, "
               "MIP.Descripcion cpoDETALLE_DESCRIPCIONPATRONES, MI.PrecioUnitario cpoDETALLE_COSTOUNITARIO, "
               "MI.PrecioTotalNeto cpoDETALLE_IMPORTE");
  // Every sale with its lines, if any; the size cells the line moves.
  q << QStringLiteral(
           " FROM Ventas E LEFT JOIN Clientes ON Clientes.idCliente = E.idCliente LEFT JOIN Personal ON "
           "E.RealizadoPor = Personal.idPersonal LEFT JOIN MovimientoInventario_A MI ON E.idVenta = MI.idVenta LEFT "
           "JOIN Items ON Items.idItem = MI.idItem LEFT JOIN MovimientoInventario_Patrones_A MIP ON "
           "(MI.idMovimientoInventario = MIP.idMovimientoInventario AND MIP.TipoCantidad = 1)") +
           Documento(QStringLiteral("D1"), 0) + Documento(QStringLiteral("D2"), 1) +
           Documento(QStringLiteral("D3"), 2);
  // The conditions start here because they must follow the last join and precede ORDER BY; the
  // text of the query grows in the order of these calls.
  q.CondicionAlcance(alcance, QStringLiteral("E"), false, false);
  // The period of the creation date, not of the validation.
  q.CondicionPeriodo(QStringLiteral("E.FechaCreacion"), desde, hasta);
  // Two flags encode the three states: Validas is realised and not voided, AnuladasDespues is
  // realised and voided, AnuladasAntes is voided but not realised. A sale that is neither realised
  // nor voided fits none of them and is not listed.
  const bool realizada = estado != Estado::AnuladasAntes;
  const bool anulada = estado != Estado::Validas;
  q.Condicion(QStringLiteral("E.VentaRealizada = ") + s.Logico(realizada) + QStringLiteral(" AND E.Anulado = ") +
              s.Logico(anulada));
  // The design groups by sale; its lines in the order they were written.
  q << QStringLiteral(" ORDER BY E.idVenta, MI.idMovimientoInventario");
}

bool RamaOperacionesVenta::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // 1. The period of the creation date.
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!ConsultaListadoReporte::Intervalos(c)->form_qryIntervalo(QStringLiteral("E.FechaCreacion"), condicionDialogo,
                                                                descriptor, {}, 0, {}, desde, hasta, false, false))
    return false;

  // 2. The state; an unattended run lists the valid sales.
  const qint32 respuesta =
      c.Expreso ? 1
                : DialogosInstalados::PromptOpciones(false, 3, 1, QStringLiteral("¿Qué desea mostrar?"),
                                                     QStringLiteral("Solo ventas válidas"),
                                                     QStringLiteral("Anuladas despúes de validar"),
                                                     QStringLiteral("Anuladas antes de validar"), QString());
  // An answer outside 1 to 3 ends the preparation, which also keeps the cast below within the
  // enum. The options are offered in the order of the enum's values, so answer 2 becomes
  // AnuladasDespues; reordering only one of the two would list the wrong sales.
  if (respuesta < 1 || respuesta > 3) return false;
  const Estado estado = static_cast<Estado>(respuesta);

  ConsultaListadoReporte q;
  Consulta(*s, ConsultaListadoReporte::Alcance(c), desde, hasta, estado, q);
  // The filter text takes two lines, the period first and the state under it, both from the values
  // the query was just composed with.
  c.DescripcionFiltro = descriptor + kCRLF + DescripcionEstado(estado);
  q.Entregar(c);
  return true;
}

namespace {
// Entry 34 of builder II.
const RegistroRamaReporte2 g_registro({RamaOperacionesVenta::kListado}, std::make_shared<RamaOperacionesVenta>());
}  // namespace
