// Composing the statements of the kitchen ticket (95) and the sales
// operations listing (122) for each dialect, with no database: the text and
// its bound values, as the branches leave them for the run. Baseline: the
// same finished text copied into a new query once, so the figure over it is
// what the composition itself costs. Goal: well under 1 ms a statement.
#include <QDateTime>

#include <benchmark/benchmark.h>

#include "builders/RamaComanda.h"
#include "builders/RamaOperacionesVenta.h"
#include "clsSQLSyntaxEngine.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace {

const clsSQLSyntaxEngine& Dialecto(int i) {
  static const clsSQLSyntaxEngine sqlite(esSQL_SQLite), mariadb(esSQL_MySQL);
  return i == 0 ? sqlite : mariadb;
}

AlcanceCompania Alcance() {
  AlcanceCompania a;
  a.CompaniaCodigo = QStringLiteral("DEF");
  return a;
}

void Comanda(ConsultaListadoReporte& q, const clsSQLSyntaxEngine& s) {
  RamaComanda::Consulta(s, 10, true, QStringLiteral("COCINA"), Monto::desdeDiezmilesimas(295800), q);
}

void Operaciones(ConsultaListadoReporte& q, const clsSQLSyntaxEngine& s) {
  static const AlcanceCompania alcance = Alcance();
  RamaOperacionesVenta::Consulta(s, alcance, QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                                 QDateTime(QDate(2026, 3, 31), QTime(0, 0)), RamaOperacionesVenta::Estado::Validas, q);
}

template <void (*Componer)(ConsultaListadoReporte&, const clsSQLSyntaxEngine&)>
void BM_Componer(benchmark::State& state) {
  const clsSQLSyntaxEngine& s = Dialecto(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ConsultaListadoReporte q;
    Componer(q, s);
    benchmark::DoNotOptimize(q.SQL().constData());
  }
}

template <void (*Componer)(ConsultaListadoReporte&, const clsSQLSyntaxEngine&)>
void BM_Copiar(benchmark::State& state) {
  const clsSQLSyntaxEngine& s = Dialecto(static_cast<int>(state.range(0)));
  ConsultaListadoReporte hecha;
  Componer(hecha, s);
  for (auto _ : state) {
    ConsultaListadoReporte q;
    q.Agregar(hecha.SQL() + QString(), hecha.Valores());
    benchmark::DoNotOptimize(q.SQL().constData());
  }
}

// Range 0: SQLite, 1: MariaDB.
BENCHMARK(BM_Copiar<Comanda>)->Name("Comanda/texto_hecho")->Arg(0)->Arg(1);
BENCHMARK(BM_Componer<Comanda>)->Name("Comanda/componer")->Arg(0)->Arg(1);
BENCHMARK(BM_Copiar<Operaciones>)->Name("OperacionesVenta/texto_hecho")->Arg(0)->Arg(1);
BENCHMARK(BM_Componer<Operaciones>)->Name("OperacionesVenta/componer")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
