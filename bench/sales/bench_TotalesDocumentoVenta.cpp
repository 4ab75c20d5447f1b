// The totals a selling window repaints after every change of a line, as the
// save stores them. Without a document discount they are the lines' own
// sums; with one the tax engine totals the document under the discount. The
// discounted repaint is measured beside the plain one over the same lines:
// the goal is a repaint of a 500-line sale under 1 ms and at most 20 times
// the plain one.
#include <benchmark/benchmark.h>

#include <memory>

#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "venta/TotalesDocumentoVenta.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

LineaVenta LineaN(int n) {
  LineaVenta l;
  l.idItem = QStringLiteral("ITEM%1").arg(n, 6, 10, QLatin1Char('0'));
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.ItemCapaCodigo = QStringLiteral("DEF");
  l.idLista = QStringLiteral("1");
  l.Cant = Monto(1 + n % 7);
  l.PrecioUnitario = Monto::desdeDiezmilesimas(125000 + n * 37);
  l.DescuentoUnitario = Monto::desdeDiezmilesimas(n % 3 * 5000);
  l.ClaseI = n % 3;
  l.Exento = n % 11 == 0;
  l.Quitado = n % 50 == 0;
  l.CalcularTotales();
  return l;
}

clsRenglonFactura Coleccion(int n) {
  clsRenglonFactura c(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
  for (int i = 1; i <= n; ++i) {
    bool condensar = false;
    c.AgregarLinea(LineaN(i), condensar);
  }
  return c;
}

RetencionISLRVenta Islr() {
  RetencionISLRVenta r;
  r.AplicaRetISLR = true;
  r.RetISLR_Alicuota = M("2");
  return r;
}

void Repintar(benchmark::State& state, const char* descuento) {
  const clsRenglonFactura c = Coleccion(static_cast<int>(state.range(0)));
  const Monto d = M(descuento);
  const RetencionISLRVenta islr = Islr();
  for (auto _ : state) {
    TotalesVenta t = TotalesDocumentoVenta::Calcular(c, d, islr, Monto());
    benchmark::DoNotOptimize(t);
  }
}

void BM_TotalesSinDescuentoDelDocumento(benchmark::State& state) { Repintar(state, "0"); }
void BM_TotalesConDescuentoDelDocumento(benchmark::State& state) { Repintar(state, "150"); }

BENCHMARK(BM_TotalesSinDescuentoDelDocumento)->Arg(50)->Arg(500);
BENCHMARK(BM_TotalesConDescuentoDelDocumento)->Arg(50)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
