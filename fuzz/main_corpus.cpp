// The fuzz targets outside the fuzzing build: every file of the folders (or
// the files) named on the command line goes through the target once. A
// reader that crashes, hangs or trips a check on one of them fails the run.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano);

namespace {
bool pasar(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "no se puede leer %s\n", qPrintable(ruta));
    return false;
  }
  const QByteArray b = f.readAll();
  std::fprintf(stderr, "%s (%lld bytes)\n", qPrintable(ruta), static_cast<long long>(b.size()));
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), static_cast<size_t>(b.size()));
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  int pasados = 0;
  bool bien = argc > 1;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (QFileInfo(arg).isDir()) {
      QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        bien = pasar(it.next()) && bien;
        ++pasados;
      }
    } else {
      bien = pasar(arg) && bien;
      ++pasados;
    }
  }
  std::fprintf(stderr, "%d entradas\n", pasados);
  return bien && pasados > 0 ? 0 : 1;
}
