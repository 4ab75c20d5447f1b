// The service line a kept sale stored, as a station reads it back when the
// sale is opened again (a text another version or a damaged row may have
// left): reading never fails but by refusing, and a line read, written
// again, reads back the same.
// Longest input: 65536 (a line with many supplies and instalments).
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "renglones/RenglonServicioGuardado.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  const auto leido = RenglonServicioGuardado::Leer(texto);
  if (!leido) return 0;
  const auto otra = RenglonServicioGuardado::Leer(RenglonServicioGuardado::Texto(*leido));
  if (!otra || !(otra->Linea == leido->Linea) || otra->idCliente != leido->idCliente) std::abort();
  return 0;
}
