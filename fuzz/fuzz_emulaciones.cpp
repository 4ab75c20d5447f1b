// The emulation file comes from the disk, where anyone with access to the
// data folder may have put anything: a text printer reads it when it is
// created. A document that is read must write back to one that reads the
// same.
// Under a million runs: each input is read, written back and read again, then written to a file and read by a printer.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "emulaciones/ArchivoEmulaciones.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();

  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  TablaEmulaciones tabla = clsJqdDefinicionImpresora::TablaIncorporada();
  QString motivo;
  if (ArchivoEmulaciones::Leer(bytes, tabla, motivo)) {
    TablaEmulaciones otra = clsJqdDefinicionImpresora::TablaIncorporada();
    QString motivo2;
    if (!ArchivoEmulaciones::Leer(ArchivoEmulaciones::Documento(tabla), otra, motivo2) || !(otra == tabla))
      std::abort();
  }
  const clsJqdDefinicionImpresora definicion(ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("Zel_ImpTexto3.dat")));
  (void)definicion.ListaEmulaciones();
  return 0;
}
