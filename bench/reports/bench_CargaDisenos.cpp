// Loading every built-in design installed beside the program (bin/disenos)
// into designs, against pugixml parsing the same files and taking every
// attribute's value out of the tree. Goal: the load takes at most twice
// that.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <charconv>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"

namespace {

const QStringList& archivos() {
  static const QStringList r = [] {
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/disenos"));
    QStringList l;
    for (const QString& f : dir.entryList({QStringLiteral("*.vrd")}, QDir::Files, QDir::Name)) l << dir.filePath(f);
    return l;
  }();
  return r;
}

void BM_LeerDisenos(benchmark::State& state) {
  if (archivos().isEmpty()) state.SkipWithError("no hay diseños en bin/disenos");
  for (auto _ : state) {
    for (const QString& f : archivos()) {
      QString error;
      auto d = ArchivoDiseno::Leer(f, error);
      if (!d) state.SkipWithError(qPrintable(error));
      benchmark::DoNotOptimize(d.get());
    }
  }
  state.counters["disenos"] = double(archivos().size());
}
BENCHMARK(BM_LeerDisenos)->Unit(benchmark::kMillisecond);

// The least any loader of these files does: the parse, and one walk of the
// tree taking each attribute's value out of it into a plain value, a
// number read as one and any other text copied (the tree's texts go with
// the document). The parse alone, which leaves every value in the tree
// unread, is less than that and no measure of what the loader adds. The
// values go to a deque: kept in place as they come, never moved.
struct ValorPlano {
  const char* nombre;
  double numero = 0;
  std::string texto;
};

void tomarValores(pugi::xml_node n, std::deque<ValorPlano>& valores) {
  for (const pugi::xml_attribute a : n.attributes()) {
    const char* t = a.value();
    const char* fin = t + std::strlen(t);
    ValorPlano& v = valores.emplace_back(ValorPlano{a.name(), 0, {}});
    // Whole numbers, most of them, the short way.
    long long entero = 0;
    if (const auto [resto, fallo] = std::from_chars(t, fin, entero); fallo == std::errc() && resto == fin) {
      v.numero = double(entero);
      continue;
    }
    const auto [resto, fallo] = std::from_chars(t, fin, v.numero);
    if (fallo != std::errc() || resto != fin) v.texto.assign(t, fin);
  }
  for (const pugi::xml_node h : n.children())
    if (h.type() == pugi::node_element) tomarValores(h, valores);
}

// Parses every built-in design with pugixml and hands each tree to `tras`.
template <class F>
void parsearDisenos(benchmark::State& state, F&& tras) {
  if (archivos().isEmpty()) state.SkipWithError("no hay diseños en bin/disenos");
  std::vector<std::string> rutas;
  for (const QString& f : archivos()) rutas.push_back(QFile::encodeName(f).toStdString());
  for (auto _ : state) {
    for (const std::string& r : rutas) {
      pugi::xml_document doc;
      const pugi::xml_parse_result ok = doc.load_file(r.c_str());
      if (!ok) state.SkipWithError(ok.description());
      tras(doc);
    }
  }
  state.counters["disenos"] = double(rutas.size());
}

void BM_PugixmlDisenos(benchmark::State& state) {
  parsearDisenos(state, [](const pugi::xml_document& doc) {
    std::deque<ValorPlano> valores;
    tomarValores(doc, valores);
    benchmark::DoNotOptimize(valores);
  });
}
BENCHMARK(BM_PugixmlDisenos)->Unit(benchmark::kMillisecond);

// The parse alone, the baseline's first half: what reading the files and
// building pugixml's tree cost by itself.
void BM_PugixmlSoloParse(benchmark::State& state) {
  parsearDisenos(state, [](const pugi::xml_document& doc) { benchmark::DoNotOptimize(doc.first_child()); });
}
BENCHMARK(BM_PugixmlSoloParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
