// Reading one setting: every program reads dozens of them at start-up and
// the option store reads them on demand, each read going to the file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <QTemporaryDir>
#include <QVariant>

#include "registro/ZelC_FuncionesRegistro.h"

namespace {
const QString kCia = QStringLiteral("Velmora Systems");
const QString kProd = QStringLiteral("Velmora");

// A machine root the size of an installed system's: options of the program
// and its modules in a few sections.
void llenar(int secciones, int porSeccion) {
  for (int s = 0; s < secciones; ++s)
    for (int v = 0; v < porSeccion; ++v)
      ZelC_FuncionesRegistro::Registro_SetValor(kCia, kProd, QStringLiteral("Modulo%1").arg(s),
                                                QStringLiteral("Opcion%1").arg(v), v * 7, eNumerico);
  ZelC_FuncionesRegistro::Registro_SetValor(kCia, kProd, QStringLiteral("Ventanas"), QStringLiteral("NivelAlpha"), 200,
                                            eNumerico);
}

void BM_Registro_GetValor(benchmark::State& state) {
  for (auto _ : state) {
    QVariant v;
    const bool ok = ZelC_FuncionesRegistro::Registro_GetValor(kCia, kProd, QStringLiteral("Ventanas"),
                                                              QStringLiteral("NivelAlpha"), v, eNumerico, 0);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Registro_GetValor);
}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("VELMORA_HOME", home.path().toLocal8Bit());
  llenar(10, 30);
  // A program normally reads a file written long before, not one written in
  // the last moments (which is compared byte by byte on every read).
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
