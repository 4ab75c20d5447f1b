// The header total columns of a printed 50-line sale (its stored totals,
// invoice number and payment slots, and the quantity and packages of its
// printed lines) against what a sale document reads anyway: the bare
// SELECT of its 50 lines plus three header reads (sale, customer,
// company). The goal for the whole document is 3 times that baseline; the
// totals are one share of it, measured here against the same baseline.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "../support/BaseSQLiteDeBanco.h"
#include "clsDB.h"
#include "../support/LecturaCompleta.h"
#include "clsRecordset.h"
#include "querybuilder/CamposTotalesDocumento.h"
#include "querybuilder/EntornoTotales.h"
#include "querybuilder/TotalesCantidadCosto.h"

namespace {

// Fills a SQLite database with many equal sales and times two readings of one of them: its raw
// rows, and the totals worked out by the query builder classes. Both go through base(), and
// entorno() hands that same connection and its SQL dialect to the totals classes. The sale
// measured must lie between 1 and kVentas, or both readings would look for a sale that isn't
// there.
constexpr int kLineas = 50;
constexpr int kVentas = 2000;
constexpr qint32 kVenta = 1234;

// Creates the tables and code rows first, then adds for each sale its header, 50 lines, one
// invoice and three payments: 100,000 lines and 6,000 payments in all.
void llenarVentas(QSqlDatabase& c) {
  QSqlQuery q(c);
  for (const char* s : {
           "CREATE TABLE Companias (idCompania VARCHAR(12) PRIMARY KEY, Descripcion VARCHAR(100), RIF VARCHAR(20))",
           "CREATE TABLE Clientes (idCliente VARCHAR(20) PRIMARY KEY, Descripcion VARCHAR(100), RIF VARCHAR(20))",
           "CREATE TABLE Monedas (idMoneda VARCHAR(12) PRIMARY KEY, Simbolo VARCHAR(10))",
           "CREATE TABLE Ventas (idVenta INTEGER PRIMARY KEY, idCompania VARCHAR(12), idCliente VARCHAR(20), "
           "SubTotal DECIMAL(19,4), Descuentos DECIMAL(19,4), OtroDescuento DECIMAL(19,4), "
           "DescuentoPrP DECIMAL(19,4), Impuestos DECIMAL(19,4), GranTotal DECIMAL(19,4), "
           "FactorDeCambioUtilizado DECIMAL(19,8), MonedaExtranjeraUtilizada VARCHAR(12))",
           "CREATE TABLE MovimientoInventario_A (idMovimientoInventario INTEGER PRIMARY KEY, idVenta INTEGER, "
           "idItem VARCHAR(20), idUnidad VARCHAR(12), Cant DECIMAL(19,4), PrecioUnitario DECIMAL(19,4), "
           "PrecioTotalNeto DECIMAL(19,4), DescuentoTotalNeto DECIMAL(19,4), Impuesto DECIMAL(19,4), "
           "DescripcionPersonal TEXT, Anulado INT, Quitado INT, Valido INT, ContieneInfoBulto INT, "
           "InfoBultoPzas INT)",
           "CREATE INDEX IX_MI_Venta ON MovimientoInventario_A (idVenta)",
           "CREATE TABLE Documentos (idFactura INTEGER PRIMARY KEY, idVenta INTEGER, Tipo INT, Numero INT, "
           "PrefijoNumero VARCHAR(20))",
           "CREATE INDEX IX_Documentos_Venta ON Documentos (idVenta)",
           "CREATE TABLE FormasDePago (idFormaDePago VARCHAR(12) PRIMARY KEY, Descripcion VARCHAR(50))",
           "CREATE TABLE MovimientoCaja (idMovimiento INTEGER PRIMARY KEY, idVenta INTEGER, "
           "idFormaDePago VARCHAR(12), Monto DECIMAL(19,4), idBanco VARCHAR(12), Documento VARCHAR(50))",
           "CREATE INDEX IX_MovimientoCaja_Venta ON MovimientoCaja (idVenta)",
           "INSERT INTO Companias VALUES ('DEF', 'Velmora', 'J-1')",
           "INSERT INTO Clientes VALUES ('DEF', 'Contado', 'V-1')",
           "INSERT INTO Monedas VALUES ('USD', '$')",
           "INSERT INTO FormasDePago VALUES ('EFECTIVO', 'Efectivo'), ('TDEBITO', 'Débito'), ('CHQ', 'Cheque')",
       })
    q.exec(QString::fromUtf8(s));
  // One statement per table, prepared once and executed again for each row; values are bound by
  // position, so the order of the addBindValue calls must match the placeholders.
  QSqlQuery v(c), l(c), d(c), p(c);
  // The stored amounts agree with each other: 1000 - 10 - 5 - 0 + 156 = 1141, and the 50 lines of
  // 20 add up to the subtotal of 1000.
  v.prepare(QStringLiteral("INSERT INTO Ventas VALUES (?, 'DEF', 'DEF', 1000, 10, 5, 0, 156, 1141, 36.5, 'USD')"));
  // The key is left out because SQLite numbers an INTEGER PRIMARY KEY by itself; the invoices and
  // payments rely on the same.
  l.prepare(
      QStringLiteral("INSERT INTO MovimientoInventario_A (idVenta, idItem, idUnidad, Cant, PrecioUnitario, "
                     "PrecioTotalNeto, DescuentoTotalNeto, Impuesto, DescripcionPersonal, Anulado, Quitado, "
                     "Valido, ContieneInfoBulto, InfoBultoPzas) VALUES (?, ?, 'UND', 2, 10, 20, 0, 3.2, ?, "
                     "0, ?, 1, 1, 3)"));
  d.prepare(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (?, 0, ?, 'A-')"));
  p.prepare(
      QStringLiteral("INSERT INTO MovimientoCaja (idVenta, idFormaDePago, Monto, idBanco, Documento) "
                     "VALUES (?, ?, ?, 'BAN', '123')"));
  // Many sales around the one printed, so its rows are found by index.
  for (int venta = 1; venta <= kVentas; ++venta) {
    v.addBindValue(venta);
    v.exec();
    for (int i = 0; i < kLineas; ++i) {
      l.addBindValue(venta);
      l.addBindValue(QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')));
      l.addBindValue(QStringLiteral("Artículo de prueba número %1").arg(i));
      l.addBindValue(i % 10 == 0 ? 1 : 0);
      l.exec();
    }
    // Bound twice, first as the sale the invoice belongs to and then as its number.
    d.addBindValue(venta);
    d.addBindValue(venta);
    d.exec();
    // These codes must be among the rows put into FormasDePago above; the three payments give the
    // sale more than one payment slot to fill.
    for (const char* forma : {"EFECTIVO", "TDEBITO", "CHQ"}) {
      p.addBindValue(venta);
      p.addBindValue(QString::fromLatin1(forma));
      // Bound as text, which SQLite turns into a number because of the column's DECIMAL type.
      // Three of them make 1140.9999, just short of the 1141 total.
      p.addBindValue(QStringLiteral("380.3333"));
      p.exec();
    }
  }
}

clsDB& base() { return BaseSQLiteDeBanco::Abrir("bench-totales", llenarVentas); }

// Holds pointers to the connection and its dialect, not copies, so the database must outlive the
// returned value.
EntornoTotales entorno() {
  EntornoTotales e;
  e.db = &base();
  e.sintaxis = &base().Sintaxis();
  e.mascaraMoneda = QStringLiteral("#,##0.00");
  e.mascaraMonedaComun = QStringLiteral("#,##0.00");
  return e;
}

// The baseline: the sale's lines and three header rows, every value read.
void BM_LineasYEncabezados(benchmark::State& state) {
  clsDB& db = base();
  for (auto _ : state) {
    qint64 n = 0;
    clsRecordset lineas, venta, cliente, compania;
    // No column list and no filter beyond the sale, so all 15 columns of the 50 lines come back,
    // with the index on idVenta finding them.
    db.AbrirRsParam(lineas, QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE idVenta = ?"), {kVenta});
    n += LeerTodo(lineas);
    db.AbrirRsParam(venta, QStringLiteral("SELECT * FROM Ventas WHERE idVenta = ?"), {kVenta});
    n += LeerTodo(venta);
    // DEF is the customer and company stored on each sale, so the key is given directly instead of
    // being taken from the sale just read.
    db.AbrirRsParam(cliente, QStringLiteral("SELECT * FROM Clientes WHERE idCliente = ?"), {QStringLiteral("DEF")});
    n += LeerTodo(cliente);
    db.AbrirRsParam(compania, QStringLiteral("SELECT * FROM Companias WHERE idCompania = ?"), {QStringLiteral("DEF")});
    n += LeerTodo(compania);
    if (n == 0) state.SkipWithError("sin filas");
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_LineasYEncabezados)->Unit(benchmark::kMicrosecond);

// Everything the sale document takes from the totals: the header columns
// and the quantity and packages; in local or in foreign currency.
void BM_TotalesDocumentoVenta(benchmark::State& state) {
  // Prepared outside the loop, so opening and filling the database doesn't count in the time.
  const EntornoTotales e = entorno();
  // The benchmark's argument picks the currency: 0 for local, anything else for foreign.
  const bool extranjero = state.range(0) != 0;
  for (auto _ : state) {
    QString salida;
    // The totals objects are created in each iteration, so their construction is part of the
    // measured cost.
    const bool ok = CamposTotalesDocumento(e).Srv_CamposTotalesVenta(kVenta, salida, extranjero);
    const TotalesCantidadCosto t(e);
    const auto piezas = t.TotalPiezasVenta(kVenta);
    const auto bultos = t.TotalBultosVenta(kVenta);
    // A reading that failed would look fast, so a false result, a missing value or an empty
    // quantity marks the run as failed. For the packages only their presence is checked.
    if (!ok || !piezas || !bultos || piezas->isEmpty()) state.SkipWithError("totales no leídos");
    benchmark::DoNotOptimize(salida);
  }
}
// Each Arg registers a run of its own, so local and foreign currency are reported apart.
BENCHMARK(BM_TotalesDocumentoVenta)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
