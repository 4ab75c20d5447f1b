// velmora-disenos: lays out the built-in report designs of the catalogue
// files and writes one .vrd file a design, with the index, into a folder.
//
//   velmora-disenos <folder> <catalogue.txt>...
#include <cstdio>

#include <QFile>
#include <QString>

#include "GeneradorDisenos.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: velmora-disenos <carpeta> <catalogo.txt>...\n");
    return 2;
  }
  GeneradorDisenos generador;
  QString error;
  for (int i = 2; i < argc; ++i) {
    const QString ruta = QString::fromLocal8Bit(argv[i]);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "velmora-disenos: %s: %s\n", argv[i], qPrintable(f.errorString()));
      return 1;
    }
    if (!generador.Leer(ruta, f.readAll(), error)) {
      std::fprintf(stderr, "velmora-disenos: %s\n", qPrintable(error));
      return 1;
    }
  }
  if (!generador.Escribir(QString::fromLocal8Bit(argv[1]), error)) {
    std::fprintf(stderr, "velmora-disenos: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
