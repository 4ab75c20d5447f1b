// The index of the built-in designs (disenos/indice.tsv) as whatever the
// folder beside the program may hold: the fuzzer's bytes are the index; it
// reads or is refused with a reason, and no line names a design outside its
// folder.
// Under a million runs: each input is written to a file and read as the index, and each design path resolved.
#include "ApoyoFuzz.h"
#include "designs/CatalogoDisenos.h"

#include <QFileInfo>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString ruta = ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("indice.tsv"));
  const QString carpeta = QFileInfo(ruta).absolutePath();
  QString error;
  const auto indice = CatalogoDisenos::LeerIndice(carpeta, error);
  if (indice.isEmpty()) return 0;
  if (!error.isEmpty()) std::abort();  // entries and a reason at once
  for (const auto& e : indice) {
    const QFileInfo f(CatalogoDisenos::RutaDiseno(carpeta, e.nombre));
    if (f.absolutePath() != QFileInfo(carpeta).absoluteFilePath()) std::abort();
    for (int n : e.reportes)
      if (n < 0) std::abort();
  }
  return 0;
}
