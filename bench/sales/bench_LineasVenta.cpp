// The line collection during a sale: repainting the totals after a change
// and adding a line to a long sale, each beside the plainest way to do the
// same work on the same lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/TotalesVenta.h"
#include "lineas/clsRenglonFactura.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

std::shared_ptr<ImpuestoLineasPorClase> Tasas() {
  return std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
}

// Line n of a sale: distinct items, so a merge search looks at every line.
LineaVenta LineaN(int n) {
  LineaVenta l;
  l.idItem = QStringLiteral("ITEM%1").arg(n, 6, 10, QLatin1Char('0'));
  l.Descripcion = QStringLiteral("Artículo de prueba %1").arg(n);
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.ItemCapaCodigo = QStringLiteral("DEF");
  l.idLista = QStringLiteral("1");
  l.Cant = Monto(1 + n % 7);
  l.PrecioUnitario = Monto::desdeDiezmilesimas(125000 + n * 37);
  l.DescuentoUnitario = Monto::desdeDiezmilesimas(n % 3 * 5000);
  l.DescuentoPrP = Monto::desdeDiezmilesimas(n % 5 * 100);
  l.ClaseI = n % 3;
  l.Quitado = n % 50 == 0;
  l.CalcularTotales();
  return l;
}

clsRenglonFactura Coleccion(int n) {
  clsRenglonFactura c(Tasas());
  for (int i = 1; i <= n; ++i) {
    bool condensar = false;
    c.AgregarLinea(LineaN(i), condensar);
  }
  return c;
}

void BM_TotalesVentaParaRepintar_500(benchmark::State& state) {
  const clsRenglonFactura c = Coleccion(500);
  for (auto _ : state) {
    TotalesVenta t = TotalesVentaParaRepintar(c, Monto(), M("0.01"), Monto());
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_TotalesVentaParaRepintar_500);

// The same four sums over the same 500 lines, in a bare loop.
void BM_BucleSimple_500(benchmark::State& state) {
  const clsRenglonFactura c = Coleccion(500);
  std::vector<LineaVenta> v;
  for (int i = 1; i <= c.Renglones(); ++i) v.push_back(c.Linea(i));
  for (auto _ : state) {
    Monto importe, descuento, prp, impuesto;
    for (const auto& l : v) {
      if (l.Quitado) continue;
      importe += l.PrecioTotalNeto;
      descuento += l.DescuentoTotalNeto;
      prp += l.DescuentoPrP * l.Cant;
      impuesto += l.Impuesto;
    }
    benchmark::DoNotOptimize(importe);
    benchmark::DoNotOptimize(descuento);
    benchmark::DoNotOptimize(prp);
    benchmark::DoNotOptimize(impuesto);
  }
}
BENCHMARK(BM_BucleSimple_500);

// The 500th line, asked to merge: it searches the 499 lines, finds none
// equal, appends and writes its tax row. Both sides have room for the line,
// as a growing sale mostly has, so neither pays for moving the lines.
void BM_AgregarLinea500(benchmark::State& state) {
  const clsRenglonFactura base = Coleccion(499);
  const LineaVenta nueva = LineaN(500);
  for (auto _ : state) {
    state.PauseTiming();
    clsRenglonFactura c = base;
    c.Reservar(500);
    state.ResumeTiming();
    bool condensar = true;
    benchmark::DoNotOptimize(c.AgregarLinea(nueva, condensar));
    state.PauseTiming();
    benchmark::DoNotOptimize(c);
    {
      clsRenglonFactura fuera = std::move(c);
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AgregarLinea500)->Iterations(20000);

// A bare append to 499 lines with one tax update.
void BM_AnexarConUnImpuesto500(benchmark::State& state) {
  std::vector<LineaVenta> base;
  auto tasasBase = Tasas();
  for (int i = 1; i <= 499; ++i) {
    base.push_back(LineaN(i));
    Monto a;
    base.back().Impuesto = tasasBase->RegistrarRenglon(i, base.back().ClaseI, false, base.back().PrecioUnitario,
                                                       base.back().Cant, a);
  }
  const LineaVenta nueva = LineaN(500);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<LineaVenta> v = base;
    v.reserve(500);
    ImpuestoLineasPorClase tasas = *tasasBase;
    state.ResumeTiming();
    v.push_back(nueva);
    Monto a;
    v.back().Impuesto = tasas.RegistrarRenglon(500, nueva.ClaseI, nueva.Exento,
                                               nueva.PrecioUnitario - nueva.DescuentoUnitario, nueva.Cant, a);
    benchmark::DoNotOptimize(v.back());
    state.PauseTiming();
    {
      std::vector<LineaVenta> fuera = std::move(v);
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AnexarConUnImpuesto500)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
