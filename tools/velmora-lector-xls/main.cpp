// velmora-lector-xls: reads the first worksheet of an .xls workbook and
// writes its cells on its output for the program that started it. It runs
// apart from the program because the library that decodes the format may
// crash or hang on a damaged file: then only this process ends, and the
// program tells the user that the file cannot be read.
#include <sys/resource.h>

#include <cstdio>

#include <QString>

#include "hojas/HojaCalculo.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("uso: velmora-lector-xls <archivo.xls> [columnas]\n", stderr);
    return 2;
  }
  // A file that makes the decoder spin stops here even if nobody kills us.
  const rlimit cpu{120, 130};
  setrlimit(RLIMIT_CPU, &cpu);
  int columnas = HojaCalculo::kUltimaColumna;
  if (argc == 3) {
    bool ok = false;
    columnas = QString::fromLatin1(argv[2]).toInt(&ok);
    if (!ok || columnas < 1) columnas = HojaCalculo::kUltimaColumna;
  }
  const HojaCalculo::Resultado r = HojaCalculo::LeerXlsEnEsteProceso(QString::fromLocal8Bit(argv[1]), columnas);
  const QByteArray salida = HojaCalculo::SalidaLector(r);
  if (std::fwrite(salida.constData(), 1, static_cast<size_t>(salida.size()), stdout) !=
          static_cast<size_t>(salida.size()) ||
      std::fflush(stdout) != 0)
    return 1;
  return 0;
}
