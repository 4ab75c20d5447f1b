// The keyboard point of sale after the Enter on a scanned code, with 200
// lines already on the sale: the line handed to the sale's lines and the
// totals panel's captions painted again. The natural baseline is the line
// computed alone (its amounts from price, discount and quantity), in the
// same run; the goal is a whole step well under one frame (16 ms) and
// within 3 times that baseline plus the totals of the sale.
#include <benchmark/benchmark.h>

#include <memory>

#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "pos/PanelTotalesPos.h"
#include "venta/EntornoVenta.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

LineaVenta LineaN(int n) {
  LineaVenta l;
  l.idItem = QStringLiteral("ITEM%1").arg(n, 6, 10, QLatin1Char('0'));
  l.Descripcion = l.idItem;
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.idLista = QStringLiteral("1");
  l.Cant = Monto(1 + n % 7);
  l.PrecioUnitario = Monto::desdeDiezmilesimas(125000 + n * 37);
  l.DescuentoUnitario = Monto::desdeDiezmilesimas(n % 3 * 5000);
  l.ClaseI = n % 3;
  l.Exento = n % 11 == 0;
  l.CalcularTotales();
  return l;
}

std::unique_ptr<clsRegistroVenta> Venta(int lineas) {
  auto v = std::make_unique<clsRegistroVenta>(std::make_shared<EntornoVenta>(), [] {
    return std::make_unique<clsRenglonFactura>(
        std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
  });
  v->Limpiar();
  for (int i = 1; i <= lineas; ++i) {
    bool condensar = false;
    v->Renglones().AgregarLinea(LineaN(i), condensar);
  }
  return v;
}

const QString kMascara = QStringLiteral("#,##0.00");

// Baseline: the scanned line's amounts alone.
void BM_LineaSola(benchmark::State& state) {
  const LineaVenta base = LineaN(7);
  for (auto _ : state) {
    LineaVenta l = base;
    benchmark::DoNotOptimize(CamposEntradaPos::RecalcularImporte(l));
  }
}

// Baseline: the sale's totals alone, as every selling window computes them.
void BM_TotalesSolos(benchmark::State& state) {
  auto v = Venta(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(v->TotalesVentaParaRepintar());
}

// A scan of an item already listed, merged into its line (grouping on): the
// sale keeps its number of lines from one iteration to the next.
void BM_EscaneoAgrupadoYPanel(benchmark::State& state) {
  auto v = Venta(static_cast<int>(state.range(0)));
  EstadoEntradaPos e;
  const LineaVenta escaneada = LineaN(100);
  for (auto _ : state) {
    LineaVenta l = escaneada;
    l.Cant = Monto(1);
    CamposEntradaPos::RecalcularImporte(l);
    benchmark::DoNotOptimize(AgregadoLineaPos::Agregar(*v, l, e, QStringLiteral("DEF"), true, 0, 0));
    benchmark::DoNotOptimize(PanelTotalesPos::Textos(*v, kMascara, QStringLiteral("ISLR")));
  }
}

// A listed line taken back and replaced, then the panel.
void BM_EdicionListadaYPanel(benchmark::State& state) {
  auto v = Venta(static_cast<int>(state.range(0)));
  EstadoEntradaPos e;
  for (auto _ : state) {
    LineaVenta l;
    v->Renglones().DevolverLineaVentaT(100, l);
    e.EditandoLineaListada = true;
    benchmark::DoNotOptimize(AgregadoLineaPos::Agregar(*v, l, e, QStringLiteral("DEF"), false, 0, 100));
    benchmark::DoNotOptimize(PanelTotalesPos::Textos(*v, kMascara, QStringLiteral("ISLR")));
  }
}

BENCHMARK(BM_LineaSola);
BENCHMARK(BM_TotalesSolos)->Arg(200);
BENCHMARK(BM_EscaneoAgrupadoYPanel)->Arg(200);
BENCHMARK(BM_EdicionListadaYPanel)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
