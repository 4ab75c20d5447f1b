// A picture's web address from outside (an item search result, a pasted
// address): the old split into server and path, and the parse a download
// goes by, which must give a server and an encoded path or refuse.
#include "ApoyoFuzz.h"
#include "ManejoURLs.h"
#include "clsZelImagenes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString url = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  (void)ManejoURLs::URL_ObtenerServidor(url);
  (void)ManejoURLs::URL_ObtenerArchivo(url, false);
  (void)ManejoURLs::URL_ObtenerArchivo(url, true);
  if (const auto d = clsZelImagenes::DireccionDescarga(url)) {
    // What is sent is never empty of a server, never a port out of range,
    // and never holds a raw blank or line break.
    if (d->servidor.isEmpty() || d->puerto <= 0 || d->puerto > 65535) std::abort();
    for (const QChar c : d->archivo)
      if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) std::abort();
  }
  return 0;
}
