// A stored sale of ten lines printed on a printer that answers at once:
// read from the database on the calling thread, then sent step by step on
// the printer's worker thread, against the bare look-ups of the sale's
// customer, branch address, lines and payments written by hand, on SQLite
// and on MariaDB, among 2,000 stored sales.
// Goal: the whole print within 2 times the bare look-ups.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "ImpresoraFiscalGrabadora.h"
#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kVentas = 2000;
constexpr int kLineas = 10;
// Must lie between 1 and kVentas, the ids to which llenar ties its lines and payments.
constexpr int kVentaMedida = 1234;

// Fills the tables in one transaction. The sales are stored without an id, while lines and
// payments name them as 1 to kVentas, so the fill depends on Ventas starting empty and numbering
// its rows from 1 in order of insertion.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES ('C1', 'UNO', 'J-1')"));
  // The register the movements name.
  db.EjecutarSQL(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')"));
  db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'ARROZ')"));
  {
    InsercionEnBloqueDe<100> v(db,
                               QStringLiteral("INSERT INTO Ventas (idCliente, SubTotal, GranTotal) VALUES"),
                               QStringLiteral("('C1', 1000, 1160)"));
    for (int i = 0; i < kVentas; ++i) v.agregar({});
  }
  {
    // Writes 20,000 lines. Ten lines of 1 x 100 give the stored subtotal of 1000, and 16 % on top
    // gives 1160, which is both the total and the single payment below. Change these figures
    // together or the sale no longer adds up.
    InsercionEnBloqueDe<100> m(db,
                               QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idVenta, Cant, "
                                              "PrecioUnitario, AlicuotaImpuesto) VALUES"),
                               QStringLiteral("('A1', ?, 1, 100, 0.16)"));
    for (int i = 1; i <= kVentas; ++i)
      for (int l = 0; l < kLineas; ++l) m.agregar({i});
  }
  {
    InsercionEnBloqueDe<100> c(db,
                               QStringLiteral("INSERT INTO MovimientoCaja (idFormaDePago, Monto, idVenta, idCaja, "
                                              "idOperacionCaja) VALUES"),
                               QStringLiteral("('EFECTIVO', 1160, ?, 'C1', NULL)"));
    for (int i = 1; i <= kVentas; ++i) c.agregar({i});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  // Runs after the commit because ANALYZE TABLE commits implicitly on MariaDB. It needs a table
  // name there, while SQLite's bare form covers the whole database. The planner then has real row
  // counts before timing starts.
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE MovimientoInventario_A")
                                                 : QStringLiteral("ANALYZE"));
}

// Opens one look-up and, on failure, marks the benchmark as skipped, so the caller only has to
// stop.
bool abrir(benchmark::State& state, clsDB* db, clsRecordset& rs, const char* sql, const QVariantList& valores) {
  if (db->AbrirRsParam(rs, QString::fromLatin1(sql), valores, {.soloAvance = true, .avisarError = false}))
    return true;
  state.SkipWithError("the look-up failed");
  return false;
}

void aMano(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    // Declared inside the loop so that each pass opens five new recordsets and releases them at
    // its end.
    clsRecordset v, c, s, l, p;
    if (!abrir(state, db, v, "SELECT idCliente, idSede, SubTotal, Descuentos, OtroDescuento FROM Ventas "
                             "WHERE idVenta = ?", {kVentaMedida}) ||
        !abrir(state, db, c, "SELECT Descripcion, RIF, Direccion FROM Clientes WHERE idCliente = ? AND "
                             "idCliente <> ?", {QStringLiteral("C1"), QStringLiteral("DEF")}) ||
        !abrir(state, db, s, "SELECT S.Direccion FROM ClientesSedes S INNER JOIN ClientesSedesDirecciones D ON "
                             "(S.idCliente = D.idCliente AND S.idSede = D.idSede) WHERE S.idCliente = ? AND "
                             "S.idSede = ?", {QStringLiteral("C1"), QStringLiteral("DEF")}) ||
        !abrir(state, db, l, "SELECT idItem, Cant, PrecioUnitario, AlicuotaImpuesto FROM MovimientoInventario_A "
                             "WHERE idVenta = ?", {kVentaMedida}) ||
        !abrir(state, db, p, "SELECT idFormaDePago, Monto FROM MovimientoCaja WHERE idVenta = ?", {kVentaMedida}))
      return;
    // Only the lines are stepped through, the one look-up here that returns many rows.
    // DoNotOptimize keeps the count from being discarded.
    int n = 0;
    for (; !l.Eof(); l.MoveNext()) ++n;
    benchmark::DoNotOptimize(n);
  }
}

void impresa(benchmark::State& state, clsDB* db) {
  // The registered maker keeps its own reference to this record, so the recorders of all passes
  // share it.
  auto papel = std::make_shared<PapelFiscal>();
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC,
                                       [papel] { return std::make_unique<ImpresoraFiscalGrabadora>(papel); });
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kBMC;
  for (auto _ : state) {
    ControladorImpresoraFiscal c(cfg);
    // The sale must be loaded before it is printed. The line count is checked as well, so that a
    // print of an incomplete sale is not timed as a good one.
    if (!c.CargarVenta(*db, kVentaMedida) || !c.ImprimirFiscal() || c.Venta.Renglones.size() != kLineas) {
      state.SkipWithError("the print failed");
      // Leaves by break and not by return, so that the registration made for this benchmark is
      // still replaced after the loop.
      break;
    }
  }
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
}

// Times the database read alone; the gap between this and impresa is what the printing adds.
void soloLeida(benchmark::State& state, clsDB* db) {
  ConfiguracionImpresionFiscal cfg;
  for (auto _ : state) {
    ControladorImpresoraFiscal c(cfg);
    if (!c.CargarVenta(*db, kVentaMedida)) {
      state.SkipWithError("the read failed");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys the databases while the application object still exists, which Qt's
    // SQL drivers need.
    BancoDosMotores bases("bench_ImpresionVentaFiscal", llenar);
    bases.Registrar("BM_ConsultasAMano", aMano, benchmark::kMicrosecond);
    bases.Registrar("BM_VentaLeida", soloLeida, benchmark::kMicrosecond);
    bases.Registrar("BM_VentaLeidaEImpresa", impresa, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
