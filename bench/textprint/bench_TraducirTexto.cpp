// One megabyte of field text to the printers' code page: the translation
// against a bare loop through a 256-entry table, for text already in
// Windows-1252 bytes and for text as the record set gives it. The
// translation should stay within 1.2 times the bare loop.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

#include "codigos/Core.h"

namespace {

constexpr qsizetype kTamano = 1 << 20;

// Spanish text with accents, signs and a few characters beyond Latin-1.
const QString& texto() {
  static const QString t = [] {
    const QString frase = QStringLiteral("Año 2026: ¿Cuánto cuesta el café con leche? Número de pieza Ñ-41 “oferta” — 15 € ");
    QString r;
    r.reserve(kTamano);
    while (r.size() < kTamano) r += frase;
    r.truncate(kTamano);
    return r;
  }();
  return t;
}

const QByteArray& bytes() {
  static const QByteArray b = [] {
    QByteArray r(kTamano, Qt::Uninitialized);
    const QString& t = texto();
    for (qsizetype i = 0; i < kTamano; ++i) {
      const char16_t u = t[i].unicode();
      r[i] = static_cast<char>(u < 256 ? u : '?');
    }
    return r;
  }();
  return b;
}

const std::array<std::uint8_t, 256>& tablaDesnuda() { return ImpTexto::Core::TablaCaracteres(); }

void BM_TablaDesnudaBytes(benchmark::State& state) {
  const QByteArray& in = bytes();
  const auto& tabla = tablaDesnuda();
  for (auto _ : state) {
    QByteArray out(in.size(), Qt::Uninitialized);
    const auto* s = reinterpret_cast<const std::uint8_t*>(in.constData());
    auto* d = reinterpret_cast<std::uint8_t*>(out.data());
    for (qsizetype i = 0; i < in.size(); ++i) d[i] = tabla[s[i]];
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * kTamano);
}
BENCHMARK(BM_TablaDesnudaBytes);

void BM_TraducirTextoBytes(benchmark::State& state) {
  const QByteArray& in = bytes();
  for (auto _ : state) {
    QByteArray out = ImpTexto::Core::TraducirTexto(QByteArrayView(in));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * kTamano);
}
BENCHMARK(BM_TraducirTextoBytes);

// The bare loop over the characters of a text: the table for the first
// 256, "?" for the rest.
void BM_TablaDesnudaTexto(benchmark::State& state) {
  const QString& in = texto();
  const auto& tabla = tablaDesnuda();
  for (auto _ : state) {
    QByteArray out(in.size(), Qt::Uninitialized);
    const char16_t* s = QStringView(in).utf16();
    auto* d = reinterpret_cast<std::uint8_t*>(out.data());
    for (qsizetype i = 0; i < in.size(); ++i) d[i] = s[i] < 256 ? tabla[s[i]] : std::uint8_t('?');
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * kTamano);
}
BENCHMARK(BM_TablaDesnudaTexto);

void BM_TraducirTexto(benchmark::State& state) {
  const QString& in = texto();
  for (auto _ : state) {
    QByteArray out = ImpTexto::Core::TraducirTexto(QStringView(in));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * kTamano);
}
BENCHMARK(BM_TraducirTexto);

}  // namespace

BENCHMARK_MAIN();
