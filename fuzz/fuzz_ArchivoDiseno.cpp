// A design file (.vrd) as a user or another installation may hand it over:
// the fuzzer's bytes are read as a design; one that reads must write back
// to a file that reads as the same design, and must lay out (without data)
// without failing.
// Under a million runs: a design that reads is written back, read again and laid out; the fuzzer's bookkeeping of the features it reaches costs twice that.
#include "ApoyoFuzz.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  QString error;
  auto diseno = ArchivoDiseno::LeerTexto(ApoyoFuzz::Bytes(datos, tamano), error);
  if (!diseno) {
    if (error.isEmpty()) std::abort();  // refused without a reason
    return 0;
  }
  auto otra = ArchivoDiseno::LeerTexto(ArchivoDiseno::Texto(*diseno), error);
  if (!otra || !(*otra == *diseno)) std::abort();
  ReporteGrafico r(diseno);
  (void)r.Ejecutar(error);
  return 0;
}
