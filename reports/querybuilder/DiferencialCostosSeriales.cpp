/*
 * Composes a single INSERT ... SELECT from small text helpers, runs it under a run id and gives
 * the query that reads the rows back. Each helper takes a table alias, so the same tests serve the
 * exit X, its entry N and the probe L that looks for a later entry.
 * LlenarDiferencialCostosSeriales gets the id and turns the dates into a half-open interval, and
 * Llenar executes the statement in a transaction. ConsultaReporte finds the rows by that same id,
 * so it has to run after a successful fill.
 */
#include "DiferencialCostosSeriales.h"

#include <QTime>

#include "ConsultaListadoReporte.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "computed/clsReporteTemporal.h"
#include "engine/clsZelReportes.h"

namespace {

// A valid, not annulled, not removed line of a serialised item, on the
// movement table aliased a.
QString LineaSerializada(const clsSQLSyntaxEngine& s, const QString& a) {
  // The result is a bare chain of ANDs, so it can be joined with AND but needs parentheses under
  // an OR or a NOT. A NULL in Anulado or Quitado makes its comparison unknown, and the line is
  // left out.
  return a + QStringLiteral(".RequiereSeriales = ") + s.sTrue() + QStringLiteral(" AND ") + a +
         QStringLiteral(".Valido = ") + s.sTrue() + QStringLiteral(" AND ") + a + QStringLiteral(".Anulado <> ") +
         s.sTrue() + QStringLiteral(" AND ") + a + QStringLiteral(".Quitado <> ") + s.sTrue();
}

// A unit coming in: a goods entry or a customer's return (a sale line of
// negative quantity).
QString EsEntrada(const QString& a) {
  // The outer parentheses keep the OR together when callers join this with AND. A sale line with
  // Cant -1 is an entry; one with Cant 1 is not.
  return QStringLiteral("(") + a + QStringLiteral(".Tipo = 0 OR (") + a + QStringLiteral(".Tipo = 2 AND ") + a +
         QStringLiteral(".Cant < 0))");
}

// Line a came before line b: an earlier date, or the same date and an
// earlier line (lines are numbered as they are posted).
QString Antes(const QString& a, const QString& b) {
  return QStringLiteral("(") + a + QStringLiteral(".Fecha < ") + b + QStringLiteral(".Fecha OR (") + a +
         QStringLiteral(".Fecha = ") + b + QStringLiteral(".Fecha AND ") + a +
         QStringLiteral(".idMovimientoInventario < ") + b + QStringLiteral(".idMovimientoInventario))");
}

// The documents are LEFT JOINed, so their columns are NULL when nothing matches; this puts the
// dialect's own text in place of that NULL.
QString SinNulo(const clsSQLSyntaxEngine& s, const QString& columna) {
  return QStringLiteral("COALESCE(") + columna + QStringLiteral(", ") + s.StrgNulo() + QLatin1Char(')');
}

// The printed number of the sale's invoice (its first invoice document);
// empty when it has none.
QString NumeroFactura(const clsSQLSyntaxEngine& s, const QString& documento) {
  // The alias in documento has to be one that JuntarFactura joined, as prefix and number are both
  // read from it.
  return SinNulo(s, FormatoNumeroDocumento::SQL(s, documento + QStringLiteral(".PrefijoNumero"),
                                                documento + QStringLiteral(".Numero")));
}
// MIN picks one invoice, so a sale with invoices 40 and 57 joins 40 and its pair is not doubled.
// The test on Tipo belongs in the ON: in the WHERE it would drop the lines that are not sales.
QString JuntarFactura(const QString& documento, const QString& linea) {
  return QStringLiteral(" LEFT JOIN Documentos ") + documento + QStringLiteral(" ON (") + linea +
         QStringLiteral(".Tipo = 2 AND ") + documento +
         QStringLiteral(
             ".idFactura = (SELECT MIN(DF.idFactura) FROM "
             "Documentos DF WHERE DF.Tipo = 0 AND DF.idVenta = ") +
         linea + QStringLiteral(".idVenta))");
}

// The three marks stand in the order run id, period start, period end, and must be bound so. The
// column list and the select list match by position: a column added to one needs its value at the
// same place in the other.
QString Sentencia(const clsSQLSyntaxEngine& s) {
  // N: the entry paired with exit X; categories of their documents.
  const QString categoriaEntrada = s.sIIF(QStringLiteral("N.Tipo = 0"), SinNulo(s, QStringLiteral("NI.Categoria")),
                                          SinNulo(s, QStringLiteral("NV.Categoria")));
  // The WHERE lets only types 1 and 2 through for X, so the other branch is a sale.
  const QString categoriaSalida = s.sIIF(QStringLiteral("X.Tipo = 1"), SinNulo(s, QStringLiteral("XE.Categoria")),
                                         SinNulo(s, QStringLiteral("XV.Categoria")));
  // Concatenated before an id, it makes the code a text, as the goods exit's code already is.
  const QString vacio = s.StrgNulo();
  // The cost tests apply to the latest entry once it is found, not to the search for it. With
  // entries at 100 on day 1 and 120 on day 5 and an exit at 100 on day 9, the day 5 entry rules
  // out day 1 and the row gets a difference of 20. Had day 5 cost 0, the exit would give no row;
  // it does not fall back to day 1. The entry may be older than the period, since only X.Fecha is
  // bounded.
  return QStringLiteral(
             "INSERT INTO RptTemporal_SerialesCategorias (idInstancia, idItem, Serial, CategoriaEntrada, FechaEntrada, "
             "CostoEntrada, CodigoEntrada, DocumentoEntrada, CategoriaSalida, FechaSalida, CostoSalida, PVPSalida, "
             "EnMismaCategoria, Contador, CodigoSalida, DocumentoSalida, DiferenciaCosto) SELECT ?, X.idItem, "
             "XS.Serial, ") +
         categoriaEntrada + QStringLiteral(", N.Fecha, N.CostoUnitario, ") +
         s.sIIF(QStringLiteral("N.Tipo = 0"), s.Concat({vacio, QStringLiteral("N.idIngreso")}),
                s.Concat({vacio, QStringLiteral("N.idVenta")})) +
         QStringLiteral(", ") +
         s.sIIF(QStringLiteral("N.Tipo = 0"), SinNulo(s, QStringLiteral("NI.Documento")),
                NumeroFactura(s, QStringLiteral("ND"))) +
         QStringLiteral(", ") + categoriaSalida +
         QStringLiteral(", X.Fecha, X.CostoUnitario, X.PrecioUnitario - X.DescuentoUnitario, ") +
         s.sIIF(categoriaEntrada + QStringLiteral(" = ") + categoriaSalida, s.sTrue(), s.sFalse()) +
         QStringLiteral(", 1, ") +
         s.sIIF(QStringLiteral("X.Tipo = 1"), s.Concat({s.Strg(QStringLiteral("Sal: ")), QStringLiteral("X.idEgreso")}),
                s.Concat({vacio, QStringLiteral("X.idVenta")})) +
         QStringLiteral(", ") + s.sIIF(QStringLiteral("X.Tipo = 1"), vacio, NumeroFactura(s, QStringLiteral("XD"))) +
         QStringLiteral(
             ", N.CostoUnitario - X.CostoUnitario FROM MovimientoInventario_Seriales_A XS "
             "INNER JOIN MovimientoInventario_A X ON X.idMovimientoInventario = XS.idMovimientoInventario "
             "INNER JOIN MovimientoInventario_Seriales_A NS ON (NS.Serial = XS.Serial AND NS.CodigoCiclo = "
             "XS.CodigoCiclo) "
             "INNER JOIN MovimientoInventario_A N ON N.idMovimientoInventario = NS.idMovimientoInventario "
             "LEFT JOIN IngresoMercancia NI ON (N.Tipo = 0 AND NI.idIngreso = N.idIngreso) "
             "LEFT JOIN Ventas NV ON (N.Tipo = 2 AND NV.idVenta = N.idVenta) "
             "LEFT JOIN EgresoMercancia XE ON (X.Tipo = 1 AND XE.idEgreso = X.idEgreso) "
             "LEFT JOIN Ventas XV ON (X.Tipo = 2 AND XV.idVenta = X.idVenta)") +
         JuntarFactura(QStringLiteral("ND"), QStringLiteral("N")) +
         JuntarFactura(QStringLiteral("XD"), QStringLiteral("X")) +
         // The exits of the period.
         QStringLiteral(" WHERE (X.Fecha >= ? AND X.Fecha < ?) AND ") + LineaSerializada(s, QStringLiteral("X")) +
         QStringLiteral(" AND (X.Tipo = 1 OR X.Tipo = 2) AND X.Cant > 0 AND XS.CodigoCiclo IS NOT NULL") +
         // An entry of the serial's cycle before the exit...
         QStringLiteral(" AND ") + LineaSerializada(s, QStringLiteral("N")) + QStringLiteral(" AND ") +
         EsEntrada(QStringLiteral("N")) + QStringLiteral(" AND ") + Antes(QStringLiteral("N"), QStringLiteral("X")) +
         // ...with no later one still before it...
         QStringLiteral(
             " AND NOT EXISTS (SELECT 1 FROM MovimientoInventario_Seriales_A LS INNER JOIN MovimientoInventario_A L ON "
             "L.idMovimientoInventario = LS.idMovimientoInventario WHERE LS.Serial = XS.Serial AND LS.CodigoCiclo = "
             "XS.CodigoCiclo AND ") +
         LineaSerializada(s, QStringLiteral("L")) + QStringLiteral(" AND ") + EsEntrada(QStringLiteral("L")) +
         QStringLiteral(" AND ") + Antes(QStringLiteral("L"), QStringLiteral("X")) + QStringLiteral(" AND ") +
         Antes(QStringLiteral("N"), QStringLiteral("L")) +
         // ...whose cost is known and differs from the exit's.
         QStringLiteral(") AND N.CostoUnitario <> 0 AND N.CostoUnitario <> X.CostoUnitario");
}

}  // namespace

// Values are bound in the order of the marks in Sentencia, and any end of the transaction other
// than Confirmada counts as failure.
bool DiferencialCostosSeriales::Llenar(clsDB& db, const QString& idInstancia, const QDateTime& inicio,
                                       const QDateTime& fin) {
  // The id is the only thing that ties rows to their run, so none are written without one.
  if (idInstancia.isEmpty()) return false;
  const QString sql = Sentencia(db.Sintaxis());
  const auto r = db.EjecutarTransaccion([&] { return db.EjecutarSQLParam(sql, nullptr, {idInstancia, inicio, fin}); });
  return r == clsDB::FinTransaccion::Confirmada;
}

QString DiferencialCostosSeriales::LlenarDiferencialCostosSeriales(clsZelReportes& reportes, const QDateTime& desde,
                                                                   const QDateTime& hasta,
                                                                   const QString& descriptorPeriodo, QString& filtro) {
  // Set ahead of the checks, so the caller has the period's text even when the result is empty.
  filtro = descriptorPeriodo + QStringLiteral("\r\n");
  clsDB* db = reportes.DB();
  if (!db || !desde.isValid() || !hasta.isValid()) return {};
  // Registered with the service object before any row is written.
  const QString id = reportes.InstanciaReporteTemporal(
      clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::SerialesCategorias));
  if (id.isEmpty()) return {};
  const QDateTime inicio(desde.date(), QTime(0, 0));
  // The end is exclusive: from day 3 at 15:30 to day 5 at 08:00 becomes day 3 at 00:00 up to, not
  // including, day 6 at 00:00, which takes in the whole of day 5.
  const QDateTime fin(hasta.date().addDays(1), QTime(0, 0));
  return Llenar(*db, id, inicio, fin) ? id : QString();
}

// The LEFT JOIN keeps a row whose item is no longer in Items, with a NULL description.
void DiferencialCostosSeriales::ConsultaReporte(const QString& idInstancia, ConsultaListadoReporte& q) {
  q << QStringLiteral(
      "SELECT R.EnMismaCategoria, R.idItem, I.Descripcion AS cpoDESCRIPCIONITEM, R.Serial, R.FechaEntrada, "
      "R.CategoriaEntrada, R.CodigoEntrada, R.DocumentoEntrada, R.CostoEntrada, R.FechaSalida, R.CategoriaSalida, "
      "R.CodigoSalida, R.DocumentoSalida, R.CostoSalida, R.PVPSalida, R.DiferenciaCosto, R.Contador FROM "
      "RptTemporal_SerialesCategorias R LEFT JOIN Items I ON I.idItem = R.idItem");
  // Has to stand between the select text and the ORDER BY appended next.
  q.Condicion(QStringLiteral("R.idInstancia = ?"), {idInstancia});
  // idRenglon settles the order when one serial left more than once.
  q << QStringLiteral(" ORDER BY R.EnMismaCategoria DESC, R.idItem ASC, R.Serial ASC, R.idRenglon ASC");
}
