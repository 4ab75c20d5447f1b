// Digest of a 1 MB text, as the import keys and update checks make them.
#include <benchmark/benchmark.h>

#include <QString>

#include "cifrado/clsMD5File.h"
#include "texto/FuncionesTexto.h"

namespace {
QString textoDeUnMega() {
  QString s;
  s.reserve(1 << 20);
  // Gives printable ASCII only, codes 32 to 126: i = 0 is a space, i = 1 is E (32 + 37). As 37 and
  // 95 share no factor, all 95 characters appear before the sequence repeats.
  for (int i = 0; i < (1 << 20); ++i) s.append(QChar(u' ' + (i * 37) % 95));
  return s;
}
}  // namespace

static void BM_DigestoTextoUnMega(benchmark::State& state) {
  const QString texto = textoDeUnMega();
  clsMD5File md5;
  for (auto _ : state) benchmark::DoNotOptimize(md5.DigestStrToHexStr(texto));
  // Characters can be counted as bytes here because the text is pure ASCII.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * texto.size());
}
BENCHMARK(BM_DigestoTextoUnMega)->Unit(benchmark::kMillisecond);

static void BM_HashDesdeStringUnMega(benchmark::State& state) {
  const QString texto = textoDeUnMega();
  for (auto _ : state) benchmark::DoNotOptimize(FuncionesTexto::MD5_ObtenerHashDesdeString(texto));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * texto.size());
}
BENCHMARK(BM_HashDesdeStringUnMega)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
