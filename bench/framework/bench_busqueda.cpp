// Opening a search and filling its grid: the rows read on the background
// connection and handed over, the grid built from a recordset of the
// largest list "Mostrar Todo" shows, and the same grid written as a
// workbook.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "busqueda/ConsultaBusqueda.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "reportes/ExportadorExcel.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"

namespace {

// Row count of the one table that the three benchmarks share, so their times refer to the same
// 50,000 rows.
constexpr int kFilas = 50000;

// Owns a throwaway SQLite database. dir is declared before db, so db is destroyed first and the
// folder is removed only after it.
struct Base {
  QTemporaryDir dir;
  clsDB db;

  Base() {
    db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("bench.db")));
    db.AbrirDB(false, true);
    db.EjecutarSQL(
        QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) PRIMARY KEY, Descripcion VARCHAR(60), "
                       "Precio DECIMAL(19,4), Creado DATETIME)"));
    // One transaction around the whole fill; otherwise SQLite would commit each of the 50,000
    // inserts separately.
    db.vBeginTrans();
    auto s = db.Preparar(QStringLiteral("INSERT INTO Items VALUES (?, ?, ?, ?)"));
    // Row 7, for instance, is I000007, "Artículo número 7", 7.25; the zero padding keeps every key
    // distinct and seven characters long.
    for (int i = 0; i < kFilas; ++i)
      s->Ejecutar({QStringLiteral("I%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Artículo número %1").arg(i),
                   QStringLiteral("%1.25").arg(i), QStringLiteral("2020-03-05 10:15:00")});
    db.vCommitTrans();
  }
  // idItem is selected twice, so the recordset has five columns over a table of four.
  static QString sql() { return QStringLiteral("SELECT idItem, idItem, Descripcion, Precio, Creado FROM Items"); }
};

// Built on the first call, which each benchmark makes before its timed loop, so the fill is not
// measured.
Base& base() {
  static Base b;
  return b;
}

void BM_ConsultaEnSegundoPlano(benchmark::State& state) {
  Base& b = base();
  for (auto _ : state) {
    bool completa = false;
    // The callback writes to completa by reference, so completa is declared first and outlives c.
    ConsultaBusqueda c([&] { completa = true; });
    c.Abrir(b.db, Base::sql());
    ConsultaBusqueda::EsperarSegundoPlano();
    // The wait covers the background read; the finished rows still reach this thread through its
    // event loop, which has to be run by hand here.
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(completa);
  }
}
BENCHMARK(BM_ConsultaEnSegundoPlano)->Unit(benchmark::kMillisecond);

void BM_LlenarGridDesdeRecordset(benchmark::State& state) {
  Base& b = base();
  clsRecordset rs;
  b.db.AbrirRs(rs, Base::sql(), {.avisarError = false});
  for (auto _ : state) {
    ModeloReport g;
    ListadoReport::ColumnasDesdeRecordset(g, rs, 1.0f);
    // The previous pass left the cursor past the last row; without the rewind later grids would
    // get no rows.
    rs.MoveFirst();
    ListadoReport::AgregarFilaRecordset(g, rs);
    ListadoReport::AjustarColumnas(g);
    benchmark::DoNotOptimize(g.CantidadFilas());
  }
}
BENCHMARK(BM_LlenarGridDesdeRecordset)->Unit(benchmark::kMillisecond);

// The grid is filled once, outside the loop, so only the writing is timed; each pass writes to the
// same path.
void BM_EscribirLibro(benchmark::State& state) {
  Base& b = base();
  clsRecordset rs;
  b.db.AbrirRs(rs, Base::sql(), {.avisarError = false});
  ModeloReport g;
  ListadoReport::ColumnasDesdeRecordset(g, rs, 1.0f);
  ListadoReport::AgregarFilaRecordset(g, rs);
  QTemporaryDir dir;
  for (auto _ : state) {
    const bool ok =
        ExportadorExcel::EscribirLibro(g, dir.filePath(QStringLiteral("libro.xlsx")), QStringLiteral("Items"), {});
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_EscribirLibro)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication, which picks its platform plugin when constructed; a value already in
  // the environment wins.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
