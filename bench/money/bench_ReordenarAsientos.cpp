// Renumbering a fortnight of 2,000 pre-entries (two lines each) by date,
// against the bare statements: the negation and one window-function UPDATE
// in one transaction. The entries are written afresh, untimed, before each
// run, numbered in the order of generation with scattered dates. On SQLite
// and on MariaDB. Goal: within 1.5 times the bare statements.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kAsientos = 2000;
// The SQL texts below repeat this period as literals, so the two have to change together. The
// dates written for the entries stay within days 1 to 15 of the month.
const typePreAsiento kPeriodo{QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), 2026, 3, 1};

// Writes the period's own row once; the entries under it are replaced before each iteration.
void llenar(clsDB& db) {
  db.EjecutarSQL(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, "
                                "InstanciaDB, Anno, Mes, Quincena) "
                                "VALUES ('DEF', 'PRINCIPAL', 2026, 3, 1)"),
                 nullptr, {.avisarError = false});
}

// Puts the period back to its unsorted state. Without it the second iteration would find numbers
// that already follow the dates and would measure another job.
bool asientos(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM PreAsientosContablesDetalle"), nullptr, {.avisarError = false}) ||
      !db.vBeginTrans())
    return false;
  {
    // The entries go in first and their inserter ends with the block, before the lines that refer
    // to them by number are written.
    InsercionEnBloqueDe<250> a(db,
                               QStringLiteral("INSERT INTO PreAsientosContablesDetalle (idCompania, "
                                              "InstanciaDB, Anno, "
                                              "Mes, Quincena, NumeroAsiento, FechaAsiento) VALUES"),
                               QStringLiteral("('DEF', 'PRINCIPAL', 2026, 3, 1, ?, ?)"));
    // Scatters the dates: entry 1 falls on day 8, entry 2 on day 15, entry 3 on day 7. As 7 and 15
    // share no factor, all fifteen days occur, with some 133 entries each.
    for (int n = 1; n <= kAsientos; ++n)
      a.agregar({n, QStringLiteral("2026-03-%1 00:00:00").arg((n * 7) % 15 + 1, 2, 10, QLatin1Char('0'))});
  }
  {
    InsercionEnBloqueDe<250> l(db,
                               QStringLiteral("INSERT INTO PreAsientosContablesDetalleAsientos "
                                              "(idCompania, InstanciaDB, "
                                              "Anno, Mes, Quincena, NumeroAsiento, NumeroSubAsiento, "
                                              "DireccionFlujo, "
                                              "TotalMonto) VALUES"),
                               QStringLiteral("('DEF', 'PRINCIPAL', 2026, 3, 1, ?, ?, ?, '10.5')"));
    // Two lines per entry, one in each direction and both of 10.5, which makes 4,000 rows.
    for (int n = 1; n <= kAsientos; ++n) {
      l.agregar({n, 1, 0});
      l.agregar({n, 2, 1});
    }
  }
  return db.vCommitTrans();
}

void reordenar(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    state.PauseTiming();
    if (!asientos(*db)) {
      state.SkipWithError("the entries were not written");
      return;
    }
    state.ResumeTiming();
    // Constructed within the timing, since a renumbering needs a generator for its period.
    GeneradorPreAsientos g(*db, kPeriodo);
    if (!g.ReordenarAsientos()) {
      state.SkipWithError(("the renumbering failed: " + g.Motivo().toStdString()).c_str());
      return;
    }
  }
}

void minimo(benchmark::State& state, clsDB* db) {
  const bool mariadb = db->Sintaxis().SintaxisSQL() == esSQL_MySQL;
  const QString w = QStringLiteral(
      " idCompania = 'DEF' AND InstanciaDB = "
      "'PRINCIPAL' AND Anno = 2026 AND Mes = 3 "
      "AND Quincena = 1 ");
  // Runs after the negation, which is why the number is sorted DESC: entries 1 and 16 share day 8
  // and are then -1 and -16, so descending order keeps 1 before 16. Anterior is thus a negative
  // number and Nuevo runs from 1 to 2,000.
  const QString orden = QStringLiteral(
                            "SELECT NumeroAsiento AS Anterior, ROW_NUMBER() OVER "
                            "(ORDER BY FechaAsiento, NumeroAsiento "
                            "DESC) AS Nuevo FROM PreAsientosContablesDetalle WHERE") +
                        w;
  // The same period with its columns qualified by D, the alias of the table being updated.
  const QString wd = QStringLiteral(
      " D.idCompania = 'DEF' AND D.InstanciaDB = "
      "'PRINCIPAL' AND D.Anno = 2026 AND "
      "D.Mes = 3 AND D.Quincena = 1 ");
  // The engines write an update from a subquery differently: MariaDB joins it before the SET,
  // SQLite names it in a FROM after the SET. Both match the old negative number and store the new
  // one.
  const QString renumerar = mariadb ? QStringLiteral("UPDATE PreAsientosContablesDetalle D INNER JOIN (") + orden +
                                          QStringLiteral(
                                              ") R ON R.Anterior = D.NumeroAsiento SET "
                                              "D.NumeroAsiento = R.Nuevo WHERE") +
                                          wd
                                    : QStringLiteral(
                                          "UPDATE PreAsientosContablesDetalle AS D SET "
                                          "NumeroAsiento = R.Nuevo FROM (") +
                                          orden + QStringLiteral(") AS R WHERE R.Anterior = D.NumeroAsiento AND") + wd;
  for (auto _ : state) {
    state.PauseTiming();
    if (!asientos(*db)) {
      state.SkipWithError("the entries were not written");
      return;
    }
    state.ResumeTiming();
    // The negation comes first so that a new number never equals an old one still waiting: all the
    // old ones are below zero and all the new ones above. Both updates share one transaction, so
    // the negative numbers are never committed by themselves.
    if (!db->vBeginTrans() ||
        !db->EjecutarSQL(QStringLiteral("UPDATE PreAsientosContablesDetalle SET "
                                        "NumeroAsiento = -NumeroAsiento WHERE") +
                             w,
                         nullptr, {.avisarError = false}) ||
        !db->EjecutarSQL(renumerar, nullptr, {.avisarError = false}) || !db->vCommitTrans()) {
      db->vRollBackTrans();
      state.SkipWithError("the bare renumbering failed");
      return;
    }
  }
}

// Each iteration rewrites 2,000 entries and 4,000 lines off the clock, so the count is kept at
// ten.
void pocas(benchmark::internal::Benchmark* b, bool) { b->Iterations(10); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // Lives in its own block so that the databases are gone before the library and the application
    // are.
    BancoDosMotores bases("bench_ReordenarAsientos", llenar);
    bases.Registrar("BM_RenumeracionAMano", minimo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_ReordenarAsientos", reordenar, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
