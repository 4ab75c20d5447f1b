// An answer of the item look-up service as the barcode window reads it:
// the fuzzer's bytes as the whole answer. Every row read is a valid row
// with a key built from its identifier, and at most one picture.
#include "ApoyoFuzz.h"
#include "enlinea/BusquedaBarcodeInternet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  std::vector<BusquedaBarcodeInternet::Resultado> filas;
  if (!BusquedaBarcodeInternet::LeerRespuesta(ApoyoFuzz::Bytes(datos, tamano), filas)) {
    if (!filas.empty()) __builtin_trap();
    return 0;
  }
  for (const auto& f : filas) {
    if (!f.valido || !f.clave.startsWith(u'_')) __builtin_trap();
    if (f.cantidadImagenes != static_cast<int>(f.imagenes.size()) || f.cantidadImagenes > 1) __builtin_trap();
    if (f.cantidadImagenes == 1 && f.imagenActual != 1) __builtin_trap();
  }
  return 0;
}
