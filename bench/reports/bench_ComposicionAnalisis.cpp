// Composing the statements of the sales analyses (104, 102), the customer
// listing (94) and the fiscal sales book (38), per dialect, without the
// database: each against copying a finished text of the same length, the
// least any composition costs. Goal: every composition under 1 ms.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>

#include "../support/ComposicionDeBanco.h"

#include "builders/RamaFacturacionArticuloCliente.h"
#include "builders/RamaFormasPagoArticulos.h"
#include "builders/RamaListadoClientes.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaLibroVentas.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace {

using namespace composicion_banco;

// One fixed choice, used for both the copied text and the timed composition of book 38, so a
// change to the printers or the grouping reaches the two together.
ConsultaLibroVentas::Eleccion Libro() {
  ConsultaLibroVentas::Eleccion e;
  e.desde = kDesde;
  e.hasta = kHasta;
  e.impresoras.filtrar = true;
  e.impresoras.seriales = {QStringLiteral("Z1A0000001"), QStringLiteral("Z1A0000002")};
  e.agrupado = true;
  return e;
}

// The text is composed once per dialect before the loop, so only the copy is timed. It is the part
// that Base returns, without the ORDER that BM_LibroVentas38 adds.
void BM_Base_CopiaTexto(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const QString hecho = ConsultaLibroVentas::Base(s, Alcance(), Libro()).SQL();
  for (auto _ : state) {
    // Built from pointer and length to force a real copy of the characters; copying the QString
    // itself would only raise its reference count.
    QString copia(hecho.constData(), hecho.size());
    benchmark::DoNotOptimize(copia);
  }
}

// Dialect and scope are made outside the loop: the time covers Consulta and taking its SQL,
// nothing else.
void BM_FormasPago104(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const AlcanceCompania a = Alcance();
  for (auto _ : state) benchmark::DoNotOptimize(RamaFormasPagoArticulos::Consulta(s, a, kDesde, kHasta).SQL());
}

void BM_FacturacionArticuloCliente102(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const AlcanceCompania a = Alcance();
  for (auto _ : state)
    benchmark::DoNotOptimize(RamaFacturacionArticuloCliente::Consulta(s, a, kDesde, kHasta, QStringLiteral("{RUN}")).SQL());
}

// The condition, with its literal quoted for the dialect, is ready before the loop and adds
// nothing to the time.
void BM_ListadoClientes94(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const AlcanceCompania a = Alcance();
  const QString condicion = QStringLiteral("C.idZona = ") + s.Strg(QStringLiteral("NORTE"));
  for (auto _ : state)
    benchmark::DoNotOptimize(RamaListadoClientes::Consulta(s, a, condicion, true, 1).SQL());
}

void BM_LibroVentas38(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const AlcanceCompania a = Alcance();
  const ConsultaLibroVentas::Eleccion e = Libro();
  for (auto _ : state) {
    // A new query each pass, because the order is appended to it; one kept across passes would
    // gain another order every time.
    ConsultaListadoReporte q = ConsultaLibroVentas::Base(s, a, e);
    q << ConsultaLibroVentas::OrdenLibro(s, e);
    benchmark::DoNotOptimize(q.SQL());
  }
}

// 0 SQLite, 1 MariaDB.
BENCHMARK(BM_Base_CopiaTexto)->Arg(0)->Arg(1);
BENCHMARK(BM_FormasPago104)->Arg(0)->Arg(1);
BENCHMARK(BM_FacturacionArticuloCliente102)->Arg(0)->Arg(1);
BENCHMARK(BM_ListadoClientes94)->Arg(0)->Arg(1);
BENCHMARK(BM_LibroVentas38)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
