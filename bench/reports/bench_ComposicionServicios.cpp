// Composing the statements of the service order reports: the sheet's
// header (78), the order lines with staff (80) and the installation
// templates (112), in the SQLite and the MariaDB dialect, with no database
// at all (the branches read nothing to compose them but the order totals,
// which are given here as their constant columns). Baseline: making a
// fresh copy of the finished statement, the least any composition costs.
// Goal: each under 1 ms.
#include <benchmark/benchmark.h>

#include "../support/ComposicionDeBanco.h"

#include "builders/RamaHojaServicio.h"
#include "builders/RamaPlantillasInstalacion.h"
#include "builders/RamaRenglonesServicio.h"
#include "clsSQLSyntaxEngine.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace {

const QString kTotales = QStringLiteral(
    "139.2000 as cpo_TotalServicio, 42.0000 as cpo_TotalServicioCosto, 120.0000 AS cpo_TotalServicioSinIVA ");
const QString kCompania = QStringLiteral(
    "'EMPRESA' cpoDATOSCOMPANIA_NOMBRE, 'CALLE 1' cpoDATOSCOMPANIA_DIRECCION, NULL cpoDATOSCOMPANIA_PIEDOCUMENTO, ");

using namespace composicion_banco;

void BM_CopiaDeLaConsulta(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  ConsultaListadoReporte q;
  RamaRenglonesServicio::Consulta(s, RamaRenglonesServicio::kServicios, 1, true, kCompania, q);
  const QString hecha = q.SQL();
  for (auto _ : state) {
    QString copia(hecha.constData(), hecha.size());
    benchmark::DoNotOptimize(copia);
  }
}
BENCHMARK(BM_CopiaDeLaConsulta)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CabeceraHoja(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaHojaServicio::Consulta(s, RamaHojaServicio::kOrden, 1, kTotales, q);
    benchmark::DoNotOptimize(q.SQL());
  }
}
BENCHMARK(BM_CabeceraHoja)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RenglonesConPersonal(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaRenglonesServicio::Consulta(s, RamaRenglonesServicio::kServicios, 1, true, kCompania, q);
    benchmark::DoNotOptimize(q.SQL());
  }
}
BENCHMARK(BM_RenglonesConPersonal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlantillasInstalacion(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaPlantillasInstalacion::Consulta(s, QStringLiteral("DEF"), QString(), q);
    benchmark::DoNotOptimize(q.SQL());
  }
}
BENCHMARK(BM_PlantillasInstalacion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
