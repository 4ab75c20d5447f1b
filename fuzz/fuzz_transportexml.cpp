// A transport file as another installation (or anyone) could write it: the
// fuzzer's bytes as the whole document, its structure checked, its class
// compared and its content's sections looked up. A file the reader accepts
// always has its instance and class texts, and fits the register.
// Under a million runs: around each run the fuzzer clears and reads the exchange floor's 390,000 coverage counters, which costs many times reading the document.
#include "ApoyoFuzz.h"
#include "clsDB.h"
#include "sincronizacion/clsDatosTransporteXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  // One handle for every input: it is never connected, and making one reads
  // and writes the registry of settings.
  static clsDB db;
  clsDatosTransporteXML archivo(db);
  const bool abierto = archivo.AbrirContenido(ApoyoFuzz::Bytes(datos, tamano), false);
  if (abierto && (archivo.Instancia().trimmed().isEmpty() || archivo.Instancia().size() > 50 ||
                  archivo.clase().size() > 50))
    __builtin_trap();
  archivo.ClaseOK(QStringLiteral("ConteoArticulos"), false);
  for (const char* seccion : {"Conteos", "Seriales", "*", "..", "//*", "Conteos/*[1]", "]["})
    archivo.SeleccionarNodoContenido(QString::fromLatin1(seccion));
  return 0;
}
