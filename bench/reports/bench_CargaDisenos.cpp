// Loading every built-in design installed beside the program (bin/disenos)
// into designs, against pugixml only parsing the same files. Goal: the
// load takes at most twice the parse.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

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

void BM_PugixmlDisenos(benchmark::State& state) {
  if (archivos().isEmpty()) state.SkipWithError("no hay diseños en bin/disenos");
  std::vector<std::string> rutas;
  for (const QString& f : archivos()) rutas.push_back(QFile::encodeName(f).toStdString());
  for (auto _ : state) {
    for (const std::string& r : rutas) {
      pugi::xml_document doc;
      const pugi::xml_parse_result ok = doc.load_file(r.c_str());
      if (!ok) state.SkipWithError(ok.description());
      benchmark::DoNotOptimize(doc.first_child());
    }
  }
  state.counters["disenos"] = double(rutas.size());
}
BENCHMARK(BM_PugixmlDisenos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
