// Recognising a tax id is done on every keystroke of a tax-id box and for
// every row of an import: 100,000 ids of mixed forms (valid, a wrong check
// character, dashes and dots, lower case, too short) per country, against
// the baseline of one plain scan over the same texts (trim, upper case and
// keep the id's characters, as any recognition must do at least once).
// Goal: each country within three times the plain scan.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "identity/FabricaIdentidadFiscal.h"

namespace {

constexpr int kIds = 100000;

std::vector<QString> idsDe(const QStringList& formas) {
  std::vector<QString> ids;
  ids.reserve(kIds);
  for (int i = 0; i < kIds; ++i) {
    QString id = formas.at(i % formas.size());
    // Vary a digit so no two neighbours are the same text.
    for (qsizetype j = id.size() - 1; j >= 0; --j) {
      if (id.at(j).isDigit()) {
        id[j] = QLatin1Char(static_cast<char>('0' + (id.at(j).unicode() - '0' + i / formas.size()) % 10));
        break;
      }
    }
    ids.push_back(id);
  }
  return ids;
}

const std::vector<QString>& ids(int pais) {
  static const std::vector<QString> porPais[] = {
      idsDe({QStringLiteral("J123456784"), QStringLiteral(" j-12345678-4 "), QStringLiteral("V12.345.678"),
             QStringLiteral("1234567"), QStringLiteral("E87654321")}),
      idsDe({QStringLiteral("1-01-12345-1"), QStringLiteral("001-1234567-3"), QStringLiteral("101.12345.1"),
             QStringLiteral("00112345674"), QStringLiteral("12345")}),
      idsDe({QStringLiteral("gode-561231-gr8"), QStringLiteral("ABC010101AB1"), QStringLiteral("GODE561231"),
             QStringLiteral("XAXX010101000"), QStringLiteral("PEÑA800101AB8")}),
      idsDe({QStringLiteral("900123456-8"), QStringLiteral("9001234568"), QStringLiteral("900.123.456-8"),
             QStringLiteral("12345678"), QStringLiteral("1234")}),
      idsDe({QStringLiteral("8-123-456"), QStringLiteral("pe-123-456"), QStringLiteral("8-NT-1-12345"),
             QStringLiteral("155596713-2-2015"), QStringLiteral("8 123 456")}),
  };
  return porPais[pais];
}

const char* const kPaises[] = {"ve", "do", "mx", "co", "pa"};

bool esCaracterDeId(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

void BM_RecorridoSimple(benchmark::State& state) {
  const auto& lista = ids(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    qsizetype total = 0;
    for (const QString& id : lista) {
      const QString t = id.trimmed().toUpper();
      QString limpio;
      limpio.reserve(t.size());
      for (const QChar c : t) {
        if (esCaracterDeId(c)) limpio.append(c);
      }
      total += limpio.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetLabel(kPaises[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * kIds);
}

void BM_ReconocerRif(benchmark::State& state) {
  const auto& lista = ids(static_cast<int>(state.range(0)));
  FabricaIdentidadFiscal fabrica;
  const auto identidad = fabrica.Crear(QString::fromLatin1(kPaises[state.range(0)]));
  for (auto _ : state) {
    int validos = 0;
    for (const QString& id : lista) {
      QString valor = id;
      identidad->ReconocerRif(valor);
      validos += identidad->EsValido() ? 1 : 0;
    }
    benchmark::DoNotOptimize(validos);
  }
  state.SetLabel(kPaises[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * kIds);
}

}  // namespace

// Each country's recognition right after its own baseline, so a change in
// the machine's load between them matters least.
int main(int argc, char** argv) {
  for (int pais = 0; pais < 5; ++pais) {
    benchmark::RegisterBenchmark("BM_RecorridoSimple", BM_RecorridoSimple)->Arg(pais)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReconocerRif", BM_ReconocerRif)->Arg(pais)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
