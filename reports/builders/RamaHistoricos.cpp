/*
 * Builds two history listings from the same inventory movements: what one customer bought, and
 * what came in and went out of one item. Preparar settles the record's code first, then the
 * period, and then branches: the customer's history needs a run of line figures computed for the
 * sales from VentasCliente before ConsultaCliente can read them, while ConsultaItem works straight
 * from the tables. DeReporte supplies the texts, fields and record card that differ, and both
 * queries use DocumentoUnico to keep one row per line.
 */
#include "RamaHistoricos.h"

#include <memory>

#include "IAplicacion.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/RenglonesVentaTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// The record cards of the customers and of the items.
constexpr qint32 kFichaClientes = 0;
constexpr qint32 kFichaItems = 2;
// The period list's preset offered first.
constexpr int kPosicionPeriodo = 7;

// What tells the two reports apart.
struct Registro {
  // Also named in the message of a run that lacks the code.
  QString parametro;  // the caller's code
  QString campoClave;
  QString titulo;
  QString etiqueta;  // the first line of the filter text
  // The column given to the period dialog. The queries name the same column themselves in their
  // period condition, so a change here must be made there too.
  QString campoFecha;
  qint32 ficha;
  // Passed to the standard search. Items pass false; their picker's own SELECT filters on active
  // and not hidden.
  bool soloActivos;
};

// The values are matched to the fields of Registro by position, so reordering the struct means
// reordering both lists.
Registro DeReporte(bool cliente) {
  if (cliente)
    return {QStringLiteral("idCliente"), QStringLiteral("idCliente"), QStringLiteral("Seleccionar Cliente"),
            QStringLiteral("Cliente: "),  QStringLiteral("V.FechaValidacion"), kFichaClientes, true};
  return {QStringLiteral("idItem"), QStringLiteral("idItem"), QStringLiteral("Seleccionar Item"),
          QStringLiteral("Item: "), QStringLiteral("M.Fecha"), kFichaItems, false};
}

}  // namespace

// MIN reduces several documents to one id, and COALESCE turns to type 6 only when there is no type
// 0. With invoices 120 and 135 and a type 6 document 90, the result is 120; without the invoices
// it is 90. Joining on the sale instead would repeat its lines once per document. The argument is
// inserted twice as SQL text, so it must be a column expression, not a value to bind.
QString RamaHistoricos::DocumentoUnico(const QString& venta) {
  return QStringLiteral("COALESCE((SELECT MIN(D0.idFactura) FROM Documentos D0 WHERE D0.idVenta = ") + venta +
         QStringLiteral(" AND D0.Tipo = 0), (SELECT MIN(D6.idFactura) FROM Documentos D6 WHERE D6.idVenta = ") +
         venta + QStringLiteral(" AND D6.Tipo = 6))");
}

// Keep these conditions in step with the sale conditions of ConsultaCliente. Figures are computed
// only for the sales chosen here, so a sale listed there but missing here would have none in the
// run.
FragmentoConsultaReporte RamaHistoricos::VentasCliente(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                       const QString& cliente, const QDateTime& desde,
                                                       const QDateTime& hasta) {
  ConsultaListadoReporte v;
  v.Condicion(QStringLiteral("V.idCliente = ?"), {cliente});
  v.Condicion(QStringLiteral("V.VentaRealizada = ") + s.sTrue());
  v.Condicion(QStringLiteral("V.Anulado = ") + s.sFalse());
  v.CondicionAlcance(alcance, QStringLiteral("V"), true, false);
  v.CondicionPeriodo(QStringLiteral("V.FechaValidacion"), desde, hasta);
  // The text and its values travel together, since the values fill the placeholders in order.
  return {v.SoloCondiciones(), v.Valores()};
}

// Lists the lines of the customer's sales, reading the discounted net through alias R. The
// document is left joined, so a line of a sale without one still shows, with an empty number.
void RamaHistoricos::ConsultaCliente(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                     const QString& cliente, const QDateTime& desde, const QDateTime& hasta,
                                     const QString& figuras, ConsultaListadoReporte& q) {
  // The net with the line's share of its sale's discount.
  const QString mi = QStringLiteral("M"), r = QStringLiteral("R");
  q << QStringLiteral(
           "SELECT M.idItem AS cpoCODIGO, V.idVenta AS cpoCODIGOVENTA, M.idUnidad AS cpoUnidad, I.Descripcion AS "
           "cpoDESCRIPCION, V.FechaValidacion AS cpoFECHA, D.Numero AS cpoDOCUMENTO, M.Cant AS cpoCANT, "
           "M.PrecioTotalNeto AS cpoPRECIO, ") +
           RenglonesVentaTemporal::Neto(mi, r) +
           QStringLiteral(
               " AS cpoMENOSDESCUENTO FROM ((MovimientoInventario_A AS M INNER JOIN Items AS I ON M.idItem = "
               "I.idItem) INNER JOIN Ventas AS V ON M.idVenta = V.idVenta) LEFT JOIN Documentos AS D ON D.idFactura = ") +
           DocumentoUnico(QStringLiteral("V.idVenta"));
  // This must come before the conditions: it belongs to the FROM part that supplies alias R, and
  // its run value has to be bound ahead of the customer and the dates.
  q.Agregar(RenglonesVentaTemporal::Union(mi, r), {figuras});
  q.Condicion(QStringLiteral("V.idCliente = ?"), {cliente});
  q.Condicion(QStringLiteral("V.VentaRealizada = ") + s.sTrue());
  q.Condicion(QStringLiteral("V.Anulado = ") + s.sFalse());
  q.Condicion(QStringLiteral("M.Quitado = ") + s.sFalse());
  q.CondicionAlcance(alcance, QStringLiteral("V"), true, false);
  q.CondicionPeriodo(QStringLiteral("V.FechaValidacion"), desde, hasta);
  // Newest first; a sale's lines together, in the order they were written.
  q << QStringLiteral(" ORDER BY V.FechaValidacion DESC, V.idVenta DESC, M.idMovimientoInventario");
}

// Puts entries and sales in one list by choosing each column according to the movement's type. A
// type 0 row shows supplier, entry code, entry document and net cost; a type 2 row shows customer,
// sale code, sale document and price less discount, so 100 with a discount of 10 shows 90.
void RamaHistoricos::ConsultaItem(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QString& item,
                                  const QDateTime& desde, const QDateTime& hasta, ConsultaListadoReporte& q) {
  // Everything that is not type 0 takes the sale side of the conditionals, which holds because the
  // conditions below admit only types 0 and 2.
  const QString entrada = QStringLiteral("M.Tipo = 0");
  const QString nulo = QStringLiteral("NULL");
  q << QStringLiteral("SELECT ") + s.sIIF(entrada, s.Strg(QStringLiteral("ENTRADA")), s.Strg(QStringLiteral("VENTA"))) +
           QStringLiteral(" AS cpoTipo, ") +
           s.sIIF(entrada, QStringLiteral("P.idProveedor"), QStringLiteral("C.idCliente")) +
           QStringLiteral(" AS cpoCODIGO, ") +
           s.sIIF(entrada, QStringLiteral("P.Descripcion"), QStringLiteral("C.Descripcion")) +
           QStringLiteral(" AS cpoDESCRIPCION, M.Fecha AS cpoFECHA, ") +
           s.sIIF(entrada, QStringLiteral("M.idIngreso"), QStringLiteral("M.idVenta")) +
           QStringLiteral(" AS cpoCODIGOMOVIMIENTO, ") + s.sIIF(entrada, QStringLiteral("IM.Documento"), nulo) +
           QStringLiteral(" AS cpoDOCUMENTOENTRADA, ") + s.sIIF(entrada, nulo, QStringLiteral("D.Numero")) +
           QStringLiteral(" AS cpoDOCUMENTOVENTA, M.idUnidad AS cpoUNIDAD, M.Cant AS cpoCANT, ") +
           s.sIIF(entrada, QStringLiteral("M.CostoTotalNeto"),
                  QStringLiteral("M.PrecioTotalNeto - M.DescuentoTotalNeto")) +
           QStringLiteral(" AS cpoPRECIO ");
  // The realised and voided tests sit in the joins because a row has either an entry or a sale: as
  // plain conditions they would reject each row for the side it lacks. A voided entry or sale
  // simply finds no partner, and the later condition on the joined ids drops the row.
  q << QStringLiteral("FROM MovimientoInventario_A AS M LEFT JOIN IngresoMercancia AS IM ON (M.idIngreso = "
                      "IM.idIngreso AND IM.MovimientoRealizado = ") +
           s.sTrue() + QStringLiteral(" AND IM.Anulado = ") + s.sFalse() +
           QStringLiteral(") LEFT JOIN Ventas AS V ON (M.idVenta = V.idVenta AND V.VentaRealizada = ") + s.sTrue() +
           QStringLiteral(" AND V.Anulado = ") + s.sFalse() +
           QStringLiteral(
               ") LEFT JOIN Proveedores AS P ON IM.idProveedor = P.idProveedor LEFT JOIN Clientes AS C ON "
               "V.idCliente = C.idCliente LEFT JOIN Documentos AS D ON D.idFactura = ") +
           DocumentoUnico(QStringLiteral("V.idVenta"));
  q.Condicion(QStringLiteral("M.idItem = ?"), {item});
  // The parentheses keep the OR from loosening the other conditions it is joined with.
  q.Condicion(QStringLiteral("(M.Tipo = 0 OR M.Tipo = 2)"));
  q.Condicion(QStringLiteral("M.Valido = ") + s.sTrue());
  q.Condicion(QStringLiteral("M.Anulado = ") + s.sFalse());
  q.Condicion(QStringLiteral("M.Quitado = ") + s.sFalse());
  // Only lines of a realised, not voided entry or sale.
  q.Condicion(QStringLiteral("((M.Tipo = 0 AND IM.idIngreso IS NOT NULL) OR (M.Tipo = 2 AND V.idVenta IS NOT NULL))"));
  // Scope and period use the movement's own columns, since V is NULL on entry rows and would
  // exclude them.
  q.CondicionAlcance(alcance, QStringLiteral("M"), true, false);
  q.CondicionPeriodo(QStringLiteral("M.Fecha"), desde, hasta);
  // The movement id settles the order of movements with the same date, latest first.
  q << QStringLiteral(" ORDER BY M.Fecha DESC, M.idMovimientoInventario DESC");
}

// The steps depend on each other: the code and the period feed the sales condition, that feeds the
// figures, and the figures' run feeds the customer's query. The context receives the query only
// after all of them succeed.
bool RamaHistoricos::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!llamada.Sintaxis(true)) return false;
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  const bool cliente = llamada.Numero() == kHistoricoCliente;
  const Registro r = DeReporte(cliente);
  // Checked even when the caller supplies the code, because the period is asked in either case.
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The record: the caller's, else the one the user picks.
  QString codigo = contexto.Parametros.LeerCodigo(r.parametro);
  if (codigo.trimmed().isEmpty()) {
    // An express run does not open the picker for a missing code; it stops with a reason that
    // names the parameter, for example (idCliente).
    if (contexto.Expreso) {
      contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                        QStringLiteral(" necesita el código del registro (") + r.parametro + QStringLiteral(").");
      return false;
    }
    IAplicacion* app = reportes.Aplicacion();
    if (!app) {
      contexto.Motivo = QStringLiteral("sin aplicación");
      return false;
    }
    const QString busqueda = app->Ficha_CadenaDeBusquedaEstandar(r.ficha, {}, r.soloActivos, {}, {}, {}, {});
    // The additions bind tighter than the conditional, so the active and not hidden filters belong
    // to the item query alone.
    const QString llenado = cliente ? QStringLiteral("SELECT idCliente FROM Clientes")
                                    : QStringLiteral("SELECT idItem FROM Items WHERE Activo = ") + s.sTrue() +
                                          QStringLiteral(" AND Oculto = ") + s.sFalse();
    QString elegido;
    if (!app->Ficha_FormPedirElemento(elegido, r.campoClave, llenado, r.titulo, true, busqueda, false, true))
      return false;
    // A blank choice counts as no choice and ends the run without a reason, just like a dismissed
    // picker.
    if (elegido.trimmed().isEmpty()) return false;
    codigo = elegido;
  }

  // 2. The period; the dialog's own condition is not used: it is bound.
  QString condicion, periodo;
  QDateTime desde, hasta;
  if (!ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(r.campoFecha, condicion, periodo, {},
                                                                       kPosicionPeriodo, {}, desde, hasta, false,
                                                                       false) ||
      !desde.isValid() || !hasta.isValid())
    return false;

  // 3. The filter text: the record, then the period.
  ConsultaListadoReporte q;
  // One scope serves both the figures and the listing, so they cover the same sales.
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(contexto);
  if (cliente) {
    const FragmentoConsultaReporte ventas = VentasCliente(s, alcance, codigo, desde, hasta);
    const QString figuras =
        RenglonesVentaTemporal::Corrida(reportes, QStringLiteral("V"), ventas.SQL, ventas.Valores);
    // An empty run key means the figures could not be computed; without them the net column has
    // nothing to read, so the report stops.
    if (figuras.isEmpty()) {
      contexto.Motivo = RenglonesVentaTemporal::kNoCalculadas;
      return false;
    }
    ConsultaCliente(s, alcance, codigo, desde, hasta, figuras, q);
  } else
    ConsultaItem(s, alcance, codigo, desde, hasta, q);
  q.Entregar(contexto);
  // Gives two lines, such as "Cliente: C001" and below it the dialog's description of the period.
  contexto.DescripcionFiltro = r.etiqueta + codigo + kCRLF + periodo;
  return true;
}

namespace {
// Builder II picks it by its entries' keys (93 and 92 are entries of their own).
const std::shared_ptr<RamaHistoricos> g_rama = std::make_shared<RamaHistoricos>();
// Both registrations share one instance, which works because the class has no fields: Preparar
// tells the reports apart by the call's number. The instance is defined above them so that it
// exists when they are constructed.
const RegistroRamaReporte2 g_registro93({RamaHistoricos::kHistoricoItem}, g_rama);
const RegistroRamaReporte2 g_registro92({RamaHistoricos::kHistoricoCliente}, g_rama);
}  // namespace
