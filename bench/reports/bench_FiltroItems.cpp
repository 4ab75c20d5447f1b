// The items and warehouses filter over a large catalogue: its first paint
// (lists read, the code range counted and its two ends shown, the window
// drawn) against one page of codes read on its own. The goal is a first
// paint within 1.5 times one page query plus 100 ms; the counters say
// whether it holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "dialogs/ListasFiltroItems.h"
#include "dialogs/ui/frmQryDepositos.h"
#include "listas/ConsultaLista.h"
#include "listas/ModeloListaPerezosa.h"

namespace {

constexpr int kItems = 100000;

struct Base {
  // Declared before db so that the database object is destroyed before the folder that holds its
  // file.
  QTemporaryDir dir;
  clsDB db;

  Base() {
    db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("items.db")));
    db.AbrirDB(false, true);
    for (const char* s : {
             "CREATE TABLE Depositos (idDeposito VARCHAR(20) PRIMARY KEY, Inv VARCHAR(20), Tipo INT)",
             "CREATE TABLE GruposDepositos (idGrupo VARCHAR(20) PRIMARY KEY, Inv VARCHAR(20))",
             "CREATE TABLE Marcas (idMarca VARCHAR(20) PRIMARY KEY)",
             "CREATE TABLE ClasesDepartamentos (idClaseDepartamento VARCHAR(20) PRIMARY KEY)",
             "CREATE TABLE Departamentos (idDepartamento VARCHAR(20) PRIMARY KEY, ClaseDepartamento VARCHAR(20))",
             "CREATE TABLE ProveedoresItem (idItem VARCHAR(20), idProveedor VARCHAR(20), Inv VARCHAR(20))",
             "CREATE TABLE Items (idItem VARCHAR(20) COLLATE NOCASE PRIMARY KEY, Oculto INT NOT NULL, "
             "idDepartamento VARCHAR(20), idMarca VARCHAR(20))",
             "INSERT INTO Depositos VALUES ('D1','I1',0), ('D2','I1',0)",
             "INSERT INTO Marcas VALUES ('M1'), ('M2')",
             "INSERT INTO Departamentos VALUES ('DA', NULL), ('DB', NULL)",
         })
      db.EjecutarSQL(QString::fromUtf8(s));
    // One transaction for the 100,000 rows; otherwise SQLite would commit each insert on its own
    // and the filling would take far longer.
    db.vBeginTrans();
    auto s = db.Preparar(QStringLiteral("INSERT INTO Items VALUES (?, 0, ?, ?)"));
    // Six padded digits make the text order equal the numeric order. Item 7 is IT000007, with
    // department DA because 7 is odd and brand M1 because 7 is not a multiple of 3.
    for (int i = 0; i < kItems; ++i)
      s->Ejecutar({QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')),
                   i % 2 ? QStringLiteral("DA") : QStringLiteral("DB"),
                   i % 3 ? QStringLiteral("M1") : QStringLiteral("M2")});
    db.vCommitTrans();
  }
};

// Filled on the first call and kept for the run. Both measures call it before their loops, so the
// filling is not timed.
Base& base() {
  static Base b;
  return b;
}

// One page of the range's codes, as the list reads it when shown.
double unaPagina(clsDB& db) {
  const ConsultaLista c(db.Sintaxis(), ListasFiltroItems::ConsultaRango(db.Sintaxis(), {}, {}, {}),
                        QStringLiteral("idItem"));
  // Starts after the list's query object is made; composing the page's SQL, running it and reading
  // its rows all count.
  QElapsedTimer t;
  t.start();
  clsRecordset rs;
  db.AbrirRs(rs, c.SQLPagina(0, ModeloListaPerezosa::kFilasPorPagina), {.avisarError = false});
  int n = 0;
  // Reading the code of each row makes the fetch complete, and the summed lengths give the
  // compiler a result it cannot discard.
  for (; !rs.Eof(); rs.MoveNext()) n += rs.Texto(ConsultaLista::kColumnaCodigo).size();
  benchmark::DoNotOptimize(n);
  return t.nsecsElapsed() / 1e6;
}

double primeraPintura(clsDB& db) {
  QElapsedTimer t;
  // Starts before the form exists, so whatever the constructor and Local_PrepararForm read counts
  // as part of the first paint.
  t.start();
  frmQryDepositos f(db, QStringLiteral("I1"));
  f.Local_PrepararForm(true);
  f.show();
  // Everything the window draws, drawn now.
  const QPixmap imagen = f.grab();
  benchmark::DoNotOptimize(imagen.width());
  // Taken before hiding, so neither the hiding nor the destruction of the form enters the result.
  const double ms = t.nsecsElapsed() / 1e6;
  f.hide();
  return ms;
}

void BM_UnaPaginaDeCodigos(benchmark::State& state) {
  Base& b = base();
  for (auto _ : state) benchmark::DoNotOptimize(unaPagina(b.db));
}
BENCHMARK(BM_UnaPaginaDeCodigos)->Unit(benchmark::kMillisecond);

void BM_PrimeraPinturaFiltroItems(benchmark::State& state) {
  Base& b = base();
  double total = 0;
  int veces = 0;
  for (auto _ : state) {
    // Adds the function's own milliseconds, because the benchmark's time also covers closing the
    // form.
    total += primeraPintura(b.db);
    ++veces;
  }
  double pagina = 0;
  // The mean of 20 pages, read after the loop and so outside the benchmark's time. They come after
  // the paintings, with the database already in use.
  for (int i = 0; i < 20; ++i) pagina += unaPagina(b.db);
  pagina /= 20;
  // The factor covers the sum: a page of 2 ms gives 1.5 × 102 = 153 ms.
  const double meta = 1.5 * (pagina + 100.0);
  // With no iteration run the mean stays 0 instead of dividing by zero.
  const double media = veces ? total / veces : 0;
  state.counters["pagina_ms"] = pagina;
  state.counters["meta_ms"] = meta;
  state.counters["pintura_ms"] = media;
  state.counters["cumple"] = media <= meta ? 1 : 0;
}
BENCHMARK(BM_PrimeraPinturaFiltroItems)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
