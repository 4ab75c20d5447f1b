// Reading a 1 MB answer of a web shop: the lenient reader against Qt's own
// JSON reader on the same text, in the same run.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include "json/JSON.h"

namespace {
// Orders of the shape the web shops send, until the text reaches 1 MB.
QByteArray ordenesDeUnMega() {
  QByteArray t("[");
  for (int i = 0; t.size() < (1 << 20); ++i) {
    if (i) t += ',';
    t += "{\"cliente\":{\"firstname\":\"Pe\\u00f1a Mar\xc3\xad" "a\",\"lastname\":\"G\xc3\xb3" "mez ";
    t += QByteArray::number(i);
    t += "\",\"email\":\"cliente";
    t += QByteArray::number(i);
    t += "@ejemplo.com\",\"telephone\":\"0212-5551234\",\"fax\":null,"
         "\"custom_field\":\"{\\\"1\\\":\\\"V-12345678\\\";}\"},"
         "\"orden\":{\"payment_zone\":\"Distrito Capital\",\"payment_zone_id\":";
    t += QByteArray::number(i % 25);
    t += ",\"payment_address_1\":\"Av. Principal, edificio 4\",\"payment_address_2\":\"\","
         "\"total\":1234.5,\"pagado\":true,\"lineas\":[1,2.5,-3e2]}}";
  }
  t += "]";
  return t;
}
}  // namespace

static void BM_JSON_Analizar(benchmark::State& state) {
  const QString texto = QString::fromUtf8(ordenesDeUnMega());
  QString registro;
  if (!JSON::Analizar(texto, &registro).esLista() || !registro.isEmpty()) {
    state.SkipWithError("the text did not read cleanly");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(JSON::Analizar(texto));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * texto.size());
}
BENCHMARK(BM_JSON_Analizar)->Unit(benchmark::kMillisecond);

// The download arrives as bytes: the decoding is part of the reader's cost.
static void BM_JSON_AnalizarDesdeBytes(benchmark::State& state) {
  const QByteArray bytes = ordenesDeUnMega();
  for (auto _ : state) benchmark::DoNotOptimize(JSON::Analizar(QString::fromUtf8(bytes)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_JSON_AnalizarDesdeBytes)->Unit(benchmark::kMillisecond);

static void BM_QJsonDocument_fromJson(benchmark::State& state) {
  const QByteArray bytes = ordenesDeUnMega();
  QJsonParseError error;
  if (QJsonDocument::fromJson(bytes, &error).isNull()) {
    state.SkipWithError(error.errorString().toUtf8().constData());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_QJsonDocument_fromJson)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
