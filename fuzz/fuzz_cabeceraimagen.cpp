// The header of a picture from outside, read before any decoder sees it:
// the format and the size it claims, and whether that fits the store's
// limit. Nothing here runs in Qt's decoders, so every branch is seen.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "CabeceraImagen.h"
#include "clsGDIPlus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(datos), qsizetype(tamano));
  const CabeceraImagen c = CabeceraImagen::Leer(bytes);
  (void)CabeceraImagen::CabeEnLimite(c.tamano, clsGDIPlus::kLimiteAsignacionMB);
  using E = CabeceraImagen::Estado;
  using F = CabeceraImagen::Formato;
  // A format is named exactly when the header is one of those read.
  if ((c.estado == E::Desconocida) != (c.formato == F::Ninguno)) std::abort();
  if (CabeceraImagen::NombreFormato(c.formato).isEmpty() != (c.formato == F::Ninguno)) std::abort();
  if (c.estado != E::Valida && c.tamano.isValid()) std::abort();
  if (c.estado == E::Valida) {
    if (c.tamano.width() < 0 || c.tamano.height() < 0) std::abort();
    if (c.formato != F::GIF && c.tamano.isEmpty()) std::abort();
    // What follows a whole header does not change what it says.
    const CabeceraImagen mas = CabeceraImagen::Leer(bytes + QByteArray(16, '\xFF'));
    if (mas.estado != c.estado || mas.formato != c.formato || mas.tamano != c.tamano) std::abort();
  }
  return 0;
}
