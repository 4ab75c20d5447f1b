// The listing of a fortnight of 10,000 pre-entry lines (5,000 entries of a
// debit and a credit line): the window's fill of the report grid with its
// separators, sides, marks and totals, against the bare query it runs with
// every value put into a grid record as it comes. On SQLite and on MariaDB.
// Goal: within 1.5 times the bare query and fill.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include "InsercionEnBloque.h"
#include "asientos/ListadoPreAsientos.h"
#include "asientos/ModeloListadoPreAsientos.h"
#include "reportes/RegistroReport.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kAsientos = 5000;

typePreAsiento periodo() {
  typePreAsiento p;
  p.idCompania = QStringLiteral("DEF");
  p.InstanciaDB = QStringLiteral("{BENCH}");
  p.Anno = 2026;
  p.Mes = 2;
  p.Quincena = 2;
  return p;
}

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("begin", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) "
                                     "VALUES ('DEF', '{BENCH}', 2026, 2, 2)")))
    BancoDosMotores::Abortar("period", db);
  {
    InsercionEnBloqueDe<200> a(db,
                               QStringLiteral("INSERT INTO PreAsientosContablesDetalle (idCompania, InstanciaDB, Anno, "
                                              "Mes, Quincena, NumeroAsiento, FechaAsiento) VALUES"),
                               QStringLiteral("('DEF', '{BENCH}', 2026, 2, 2, ?, '2026-02-20 00:00:00')"));
    for (int k = 1; k <= kAsientos; ++k) a.agregar({k});
  }
  {
    InsercionEnBloqueDe<200> l(
        db,
        QStringLiteral("INSERT INTO PreAsientosContablesDetalleAsientos (idCompania, InstanciaDB, Anno, Mes, Quincena, "
                       "NumeroAsiento, NumeroSubAsiento, DireccionFlujo, TipoFlujo, idTipoHecho, idSubTipoHecho, "
                       "AuxCliente, Concepto, TotalMonto) VALUES"),
        QStringLiteral("('DEF', '{BENCH}', 2026, 2, 2, ?, ?, ?, 1, 'VTA', 'EFE', 'C1', 'VENTA DEL DIA', 1234.5)"));
    for (int k = 1; k <= kAsientos; ++k)
      for (int s = 1; s <= 2; ++s) l.agregar({k, s, s - 1});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("commit", db);
}

void consultaDesnuda(benchmark::State& state, clsDB* db) {
  const QString sql = ListadoPreAsientos::Consulta(*db);
  const typePreAsiento p = periodo();
  ModeloListadoPreAsientos grid;
  for (auto _ : state) {
    grid.Limpiar();
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : QVariantList{p.idCompania, p.InstanciaDB, p.Anno, p.Mes, p.Quincena}) q.addBindValue(v);
    if (!q.exec()) {
      state.SkipWithError("the bare query failed");
      return;
    }
    const int columnas = q.record().count();
    while (q.next()) {
      RegistroReport& r = grid.AgregarRegistro();
      for (int c = 0; c < columnas; ++c) r.AgregarItem(q.value(c));
    }
    grid.Reconstruir();
    if (grid.CantidadRegistros() != 2 * kAsientos) {
      state.SkipWithError("the bare query read another number of rows");
      return;
    }
  }
}

void listado(benchmark::State& state, clsDB* db) {
  ListadoPreAsientos l(ListadoPreAsientos::Opciones{});
  ModeloListadoPreAsientos grid;
  const typePreAsiento p = periodo();
  for (auto _ : state) {
    if (!l.Llenar(*db, p, grid) || l.Renglones() != 2 * kAsientos) {
      state.SkipWithError("the listing did not fill");
      return;
    }
    benchmark::DoNotOptimize(l.TextoTotales());
  }
}

void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(0.5); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ListadoPreAsientos", llenar);
    bases.Registrar("BM_ConsultaDesnudaYLlenado", consultaDesnuda, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_LlenarListadoAsientos", listado, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
