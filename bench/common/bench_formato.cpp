// Formatting amounts with a mask: every grid cell, report line and amount box
// goes through it.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QLocale>

#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

namespace {

// The separators come from this locale, dot for thousands and comma for decimals, so each
// benchmark calls it before its loop.
void preparar() { RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela)); }

void BM_MontoConMascara(benchmark::State& state, const char* mascara) {
  preparar();
  const QString m = QString::fromLatin1(mascara);
  // Counted in ten-thousandths: this is 1234567.8901, which the two-decimal mask shows as
  // 1.234.567,89. Each turn adds 0.7919, so no two turns format the same amount.
  qint64 v = 12345678901;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatoValores::formatear(Monto::desdeDiezmilesimas(v), m));
    v += 7919;
  }
}
BENCHMARK_CAPTURE(BM_MontoConMascara, moneda, "#,##0.00");
BENCHMARK_CAPTURE(BM_MontoConMascara, tres_decimales, "#,##0.000");
// The amount starts positive and only grows, so the sections for negatives and zero are parsed but
// not chosen.
BENCHMARK_CAPTURE(BM_MontoConMascara, secciones, "#,##0.00;(#,##0.00);\"-\"");

void BM_EnteroConMascara(benchmark::State& state) {
  preparar();
  // Pads with zeros to six digits: 1 becomes 000001.
  const QString m = QStringLiteral("000000");
  qint64 v = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatoValores::formatear(v, m));
    ++v;
  }
}
BENCHMARK(BM_EnteroConMascara);

void BM_FechaConMascara(benchmark::State& state) {
  preparar();
  const QString m = QStringLiteral("dd-mmm-yy Hh:Nn");
  const QDateTime t(QDate(2024, 1, 5), QTime(14, 7, 3));
  for (auto _ : state) benchmark::DoNotOptimize(FormatoValores::formatear(t, m));
}
BENCHMARK(BM_FechaConMascara);

void BM_LeerMontoLocal(benchmark::State& state) {
  preparar();
  // Reads as 1234567.89 only under the locale set by preparar, where the dots group and the comma
  // marks the decimals.
  const QString t = QStringLiteral("1.234.567,89");
  for (auto _ : state) benchmark::DoNotOptimize(Monto::leer(t));
}
BENCHMARK(BM_LeerMontoLocal);

}  // namespace

BENCHMARK_MAIN();
