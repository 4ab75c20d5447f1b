// Entering and painting the lines of a long sale: adding a line through
// the whole entry (costs, display, service check), deleting the first of
// 500 lines (every later line, tax row and serial index moves), and
// producing every cell the report grid shows; each beside the plainest
// way to do the same work on the same lines.
#include <benchmark/benchmark.h>

#include <QModelIndex>

#include <memory>
#include <vector>

#include "formato/FormatoValores.h"
#include "lineas/DatosAgregarLinea.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "modelo/ModeloRenglonesVenta.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

DatosAgregarLinea DatosN(int n) {
  DatosAgregarLinea d;
  d.idItem = QStringLiteral("ITEM%1").arg(n, 6, 10, QLatin1Char('0'));
  d.Descripcion = QStringLiteral("Artículo de prueba %1").arg(n);
  d.idLista = QStringLiteral("1");
  d.Cant = Monto(1 + n % 7);
  d.idDeposito = QStringLiteral("DEF");
  d.PrecioUnitario = Monto::desdeDiezmilesimas(125000 + n * 37);
  d.Descuento = Monto::desdeDiezmilesimas(n % 3 * 5000);
  d.Unidad = QStringLiteral("UND");
  d.Capa = QStringLiteral("DEF");
  d.ForzarClaseI = n % 3;
  d.Condensar = true;
  return d;
}

std::unique_ptr<clsRenglonFactura> Coleccion(int n) {
  auto c = std::make_unique<clsRenglonFactura>(
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
  c->SetHabilitarSolicitarCategoriaRenglon(false);
  c->Reservar(n + 1);
  for (int i = 1; i <= n; ++i) {
    DatosAgregarLinea d = DatosN(i);
    c->Agregar(d);
  }
  return c;
}

// The 500th line through the whole entry, asked to merge.
void BM_Agregar500(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto c = Coleccion(499);
    DatosAgregarLinea d = DatosN(500);
    state.ResumeTiming();
    benchmark::DoNotOptimize(c->Agregar(d));
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Agregar500)->Iterations(3000);

// The same line put in by the collection's bare merge, tax row and count.
void BM_AgregarLineaSola500(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto c = Coleccion(499);
    DatosAgregarLinea d = DatosN(500);
    LineaVenta l;
    c->CargarLineaVenta(l, d, QStringLiteral("X"), d.ForzarClaseI);
    bool condensar = true;
    state.ResumeTiming();
    benchmark::DoNotOptimize(c->AgregarLinea(l, condensar));
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AgregarLineaSola500)->Iterations(3000);

// Deleting line 1 of 500: 499 lines, tax rows and serial entries move.
void BM_EliminarPrimeroDe500(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto c = Coleccion(500);
    state.ResumeTiming();
    benchmark::DoNotOptimize(c->EliminarItem(1, false, false, false));
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EliminarPrimeroDe500)->Iterations(3000);

// The bare erase of the first of 500 lines and of its tax row.
void BM_BorrarPrimeroVector500(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto c = Coleccion(0);
    std::vector<LineaVenta> v;
    v.reserve(501);
    for (int i = 1; i <= 500; ++i) {
      DatosAgregarLinea d = DatosN(i);
      v.emplace_back();
      c->CargarLineaVenta(v.back(), d, QStringLiteral("X"), d.ForzarClaseI);
    }
    ImpuestoLineasPorClase tasas(M("0.16"), M("0.08"), M("0.31"));
    for (int i = 1; i <= 500; ++i) {
      Monto a;
      tasas.RegistrarRenglon(i, v[i - 1].ClaseI, false, v[i - 1].PrecioUnitario, v[i - 1].Cant, a);
    }
    state.ResumeTiming();
    v.erase(v.begin());
    tasas.QuitarRenglon(1);
    benchmark::DoNotOptimize(v.data());
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BorrarPrimeroVector500)->Iterations(3000);

// Every cell the report grid shows for 500 lines, with its colour.
void BM_ModeloReporte500(benchmark::State& state) {
  auto c = Coleccion(500);
  ModeloRenglonesVenta m(*c, ModeloRenglonesVenta::Estilo::Reporte);
  for (auto _ : state) {
    for (int f = 0; f < m.rowCount(); ++f)
      for (int col = 0; col < ModeloRenglonesVenta::NumeroColumnas; ++col) {
        const QModelIndex i = m.index(f, col);
        benchmark::DoNotOptimize(m.data(i, Qt::DisplayRole));
        benchmark::DoNotOptimize(m.data(i, Qt::BackgroundRole));
      }
  }
}
BENCHMARK(BM_ModeloReporte500);

// The same nine texts per line formatted straight from the lines.
void BM_FormatoDirecto500(benchmark::State& state) {
  auto c = Coleccion(500);
  const QString mascara = QStringLiteral("#,##0.00");
  for (auto _ : state) {
    for (int i = 1; i <= c->Renglones(); ++i) {
      const LineaVenta& l = c->Linea(i);
      benchmark::DoNotOptimize(l.idItem);
      benchmark::DoNotOptimize(QString(l.Descripcion));
      benchmark::DoNotOptimize(l.idDeposito);
      benchmark::DoNotOptimize(FormatoValores::formatear(l.Cant, mascara));
      benchmark::DoNotOptimize(QString(l.idUnidad));
      benchmark::DoNotOptimize(l.idLista);
      benchmark::DoNotOptimize(FormatoValores::formatear(l.PrecioUnitario, mascara));
      benchmark::DoNotOptimize(FormatoValores::formatear(l.PrecioTotalNeto - l.DescuentoTotalNeto, mascara));
      benchmark::DoNotOptimize(FormatoValores::formatear(l.PorcentajeDescuento(), mascara));
    }
  }
}
BENCHMARK(BM_FormatoDirecto500);

}  // namespace

BENCHMARK_MAIN();
