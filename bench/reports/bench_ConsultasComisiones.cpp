// Composing the statements of the commission voucher and its subreports
// (107, 108, 109), the sales by salesperson (86) and the price comparison
// (97) in each dialect, against the natural baseline: the same number of
// fixed fragments appended to a query with one bound value and no dialect
// function. Goal: each composition well under 1 ms (it touches no
// database).
#include <benchmark/benchmark.h>

#include "builders/RamaComparativaPrecios.h"
#include "builders/RamaPagoComisiones.h"
#include "builders/RamaVentasPorVendedor.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/ConsultaVentasItems.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace {

const QString kInstancia = QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

enumSintaxisSQL Dialecto(const benchmark::State& state) {
  return state.range(0) == 0 ? esSQL_SQLite : esSQL_MySQL;
}

void BM_Base(benchmark::State& state) {
  for (auto _ : state) {
    ConsultaListadoReporte q;
    q << QStringLiteral("SELECT T.a AS cpoA, T.b AS cpoB, T.c AS cpoC FROM Tabla T LEFT JOIN Otra O ON O.a = T.a");
    q.Condicion(QStringLiteral("T.id = ?"), {qint64(1)});
    q << QStringLiteral(" ORDER BY T.a, T.b");
    benchmark::DoNotOptimize(q.SQL().size());
  }
}
BENCHMARK(BM_Base);

void BM_PagoComisiones(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const int numero = static_cast<int>(state.range(1));
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaPagoComisiones::Consulta(s, numero, 1, QStringLiteral("ADMIN"), q);
    benchmark::DoNotOptimize(q.SQL().size());
  }
}
BENCHMARK(BM_PagoComisiones)->ArgsProduct({{0, 1}, {107, 108, 109}});

void BM_VentasPorVendedor(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const QString orden = ConsultaVentasItems::Orden(1, true, {});
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaVentasPorVendedor::Consulta(s, kInstancia, orden, q);
    benchmark::DoNotOptimize(q.SQL().size());
  }
}
BENCHMARK(BM_VentasPorVendedor)->Arg(0)->Arg(1);

void BM_ComparativaPrecios(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaComparativaPrecios::Consulta(s, kInstancia, q);
    benchmark::DoNotOptimize(q.SQL().size());
  }
}
BENCHMARK(BM_ComparativaPrecios)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
