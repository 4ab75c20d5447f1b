// Composing the statements of the history listings (92, 93), the patient
// follow-up (116) and the monthly fiscal stock card (103), per dialect,
// without the database: each against copying a finished text of the same
// length, the least any composition costs. Goal: every composition under
// 1 ms.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>

#include "../support/ComposicionDeBanco.h"

#include "builders/RamaHistoricos.h"
#include "builders/RamaKardexFiscalArticulo.h"
#include "builders/RamaSeguimientoPacientes.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace {

using namespace composicion_banco;

// Takes the same arguments as the loop of BM_Historico92. Change both together, or the copied text
// no longer has the length of the composed one.
QString Compuesta92(const clsSQLSyntaxEngine& s) {
  ConsultaListadoReporte q;
  RamaHistoricos::ConsultaCliente(s, Alcance(), QStringLiteral("C1"), kDesde, kHasta, QStringLiteral("{RUN}"), q);
  return q.SQL();
}

void BM_Base_CopiaTexto(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const QString hecho = Compuesta92(s);
  for (auto _ : state) {
    // Pointer and length make Qt copy the characters; a plain QString copy would share the buffer
    // and cost almost nothing.
    QString copia(hecho.constData(), hecho.size());
    benchmark::DoNotOptimize(copia);
  }
}

void BM_Historico92(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const AlcanceCompania a = Alcance();
  for (auto _ : state) {
    // The branch writes into the query it is handed, so each pass gives it an empty one; building
    // that object is part of the time.
    ConsultaListadoReporte q;
    RamaHistoricos::ConsultaCliente(s, a, QStringLiteral("C1"), kDesde, kHasta, QStringLiteral("{RUN}"), q);
    benchmark::DoNotOptimize(q.SQL());
  }
}

void BM_Historico93(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const AlcanceCompania a = Alcance();
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaHistoricos::ConsultaItem(s, a, QStringLiteral("A"), kDesde, kHasta, q);
    benchmark::DoNotOptimize(q.SQL());
  }
}

// The parameters are filled once, outside the time. The cut-off date is fixed rather than today's,
// so runs on different days compose from the same input.
void BM_Seguimiento116(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  RamaSeguimientoPacientes::Seguimiento p;
  p.departamento1 = QStringLiteral("ODO");
  p.departamento2 = QStringLiteral("ORT");
  p.fechaCorte = QDate(2026, 3, 1);
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaSeguimientoPacientes::Consulta(s, p, q);
    benchmark::DoNotOptimize(q.SQL());
  }
}

// The instance is only text for the statement here: no rows exist under it, since nothing is
// executed.
void BM_Kardex103(benchmark::State& state) {
  const clsSQLSyntaxEngine s(Dialecto(state));
  const AlcanceCompania a = Alcance();
  for (auto _ : state) {
    ConsultaListadoReporte q;
    RamaKardexFiscalArticulo::Consulta(s, a, QStringLiteral("{00000000-0000-0000-0000-000000000000}"), q);
    benchmark::DoNotOptimize(q.SQL());
  }
}

// 0 SQLite, 1 MariaDB.
BENCHMARK(BM_Base_CopiaTexto)->Arg(0)->Arg(1);
BENCHMARK(BM_Historico92)->Arg(0)->Arg(1);
BENCHMARK(BM_Historico93)->Arg(0)->Arg(1);
BENCHMARK(BM_Seguimiento116)->Arg(0)->Arg(1);
BENCHMARK(BM_Kardex103)->Arg(0)->Arg(1);

}  // namespace

// Supplies main, which runs what the BENCHMARK lines registered during static initialisation.
BENCHMARK_MAIN();
