// The first page of the touch customer search among 100,000 customers, on
// each engine: the window's own work (its query for the typed text, cut at
// the first page, read on the window's background thread over the
// connection it keeps, handed to the grid, the grid filled and its columns
// fitted) against the bare LIKE with LIMIT 100 read on the caller's
// connection, on the name alone and on the three columns the search looks
// at. More show where the time goes: the same page over a connection
// opened for the one read, read on the caller's connection, the window's
// query read bare (ORDER BY and all its columns), and the grid alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "InsercionEnBloque.h"
#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/ConsultaBusquedaTouch.h"
#include "busqueda/HiloBusqueda.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "clsRecordset.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kClientes = 100000;
// One customer in twenty has this surname: 5,000 match, the page takes 100.
const QString kTexto = QStringLiteral("garcia");
const char* kApellidos[] = {"GARCIA",  "PEREZ",   "RODRIGUEZ", "GONZALEZ",  "HERNANDEZ", "LOPEZ",   "MARTINEZ",
                            "SANCHEZ", "RAMIREZ", "TORRES",    "FLORES",    "RIVERA",    "GOMEZ",   "DIAZ",
                            "CRUZ",    "MORALES", "REYES",     "GUTIERREZ", "ORTIZ",     "CASTILLO"};

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  {
    InsercionEnBloqueDe<500> c(db, QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES"),
                               QStringLiteral("(?, ?, ?)"));
    for (int i = 0; i < kClientes; ++i)
      c.agregar({QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')),
                 QStringLiteral("%1 %2, CLIENTE").arg(QLatin1String(kApellidos[i % 20])).arg(i),
                 QStringLiteral("J-%1").arg(30000000 + i)});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Clientes")
                                                 : QStringLiteral("ANALYZE"));
}

QString paginaTouch(clsDB& db) {
  ConsultaBusquedaTouch::Entorno e;
  e.sintaxis = db.Sintaxis();
  return e.sintaxis.LimitarRegistrosSQL(ConsultaBusquedaTouch::kPrimeraPagina,
                                        ConsultaBusquedaTouch::Sql(IVentanaBusquedaTouch::kClientes, kTexto, e));
}

void llenarGrid(benchmark::State& state, clsRecordset& rs) {
  ModeloReport g;
  ListadoReport::ColumnasDesdeRecordset(g, rs, 1.2f);
  ListadoReport::AgregarFilaRecordset(g, rs);
  ListadoReport::AjustarColumnas(g);
  if (g.CantidadRegistros() != ConsultaBusquedaTouch::kPrimeraPagina) state.SkipWithError("not a full page");
}

// Reads the page of a bare statement on the caller's connection, as the
// baselines do; a short page or a failed query ends the run.
void leerPagina(benchmark::State& state, clsDB* db, const QString& sql) {
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRs(rs, sql, {.avisarError = false})) {
      state.SkipWithError("the query failed");
      return;
    }
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) ++n;
    if (n != 100) state.SkipWithError("not a full page");
  }
}

void likeDesnudo(benchmark::State& state, clsDB* db) {
  const QString sql = db->Sintaxis().LimitarRegistrosSQL(
      100, QStringLiteral("SELECT idCliente, Descripcion FROM Clientes WHERE Descripcion LIKE ") +
               db->Sintaxis().Strg(u'%' + kTexto + u'%'));
  leerPagina(state, db, sql);
}

void likeDesnudoTresColumnas(benchmark::State& state, clsDB* db) {
  const QString p = db->Sintaxis().Strg(u'%' + kTexto + u'%');
  const QString sql = db->Sintaxis().LimitarRegistrosSQL(
      100, QStringLiteral("SELECT idCliente, Descripcion, RIF FROM Clientes WHERE idCliente LIKE ") + p +
               QStringLiteral(" OR Descripcion LIKE ") + p + QStringLiteral(" OR RIF LIKE ") + p);
  leerPagina(state, db, sql);
}

// hilo: the window's thread, its connection already open; none: a
// connection opened for each read.
void pagina(benchmark::State& state, clsDB* db, const std::shared_ptr<HiloBusqueda>& hilo) {
  const QString sql = paginaTouch(*db);
  for (auto _ : state) {
    bool completa = false;
    ConsultaBusqueda c([&] { completa = true; });
    c.UsarHilo(hilo);
    if (!c.Abrir(*db, sql)) {
      state.SkipWithError("the query did not start");
      return;
    }
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    clsRecordset* rs = c.Recordset();
    if (!completa || !rs) {
      state.SkipWithError("the rows did not arrive");
      return;
    }
    llenarGrid(state, *rs);
  }
}

void paginaHiloDeLaVentana(benchmark::State& state, clsDB* db) {
  auto hilo = std::make_shared<HiloBusqueda>();
  ConsultaBusqueda::PrepararHilo(*hilo, *db);
  pagina(state, db, hilo);
}

void paginaConexionNueva(benchmark::State& state, clsDB* db) { pagina(state, db, nullptr); }

void paginaEnEsteHilo(benchmark::State& state, clsDB* db) {
  const QString sql = paginaTouch(*db);
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRs(rs, sql, {.avisarError = false})) {
      state.SkipWithError("the query failed");
      return;
    }
    llenarGrid(state, rs);
  }
}

// The window's own query read bare, without the grid.
void consultaTouchSola(benchmark::State& state, clsDB* db) {
  const QString sql = paginaTouch(*db);
  leerPagina(state, db, sql);
}

// The grid's share alone: the page read once, filled and fitted again.
void soloGrid(benchmark::State& state, clsDB* db) {
  clsRecordset rs;
  if (!db->AbrirRs(rs, paginaTouch(*db), {.avisarError = false})) {
    state.SkipWithError("the query failed");
    return;
  }
  for (auto _ : state) {
    rs.MoveFirst();
    llenarGrid(state, rs);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_BusquedaTouch", llenar);
    bases.Registrar("BM_LikeDesnudoLimit100", likeDesnudo, benchmark::kMicrosecond);
    bases.Registrar("BM_LikeDesnudoTresColumnasLimit100", likeDesnudoTresColumnas, benchmark::kMicrosecond);
    bases.Registrar("BM_PrimeraPaginaTouch", paginaHiloDeLaVentana, benchmark::kMicrosecond);
    bases.Registrar("BM_PrimeraPaginaTouchConexionNueva", paginaConexionNueva, benchmark::kMicrosecond);
    bases.Registrar("BM_PrimeraPaginaTouchMismaConexion", paginaEnEsteHilo, benchmark::kMicrosecond);
    bases.Registrar("BM_ConsultaTouchSinGrid", consultaTouchSola, benchmark::kMicrosecond);
    bases.Registrar("BM_SoloGridYColumnas", soloGrid, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
