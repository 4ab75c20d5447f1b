// The installation key an administrator brings to a workstation, as the
// connection wizard imports it: a key file's bytes or their pasted text.
// Whatever is imported must seal and open again.
// Longest input: 4096 (a key file is read up to 4 KB).
// Under a million runs: an accepted key is written to its file, read back, and a secret sealed and opened.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "ClaveInstalacion.h"
#include "cifrado/SecretosInstalacion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const ClaveInstalacion::Importacion r = ClaveInstalacion::Importar(ApoyoFuzz::Bytes(datos, tamano), true);
  if (r == ClaveInstalacion::Importacion::Importada || r == ClaveInstalacion::Importacion::YaEstaba) {
    const QString texto = QStringLiteral("Password=x");
    if (SecretosInstalacion::abrir(SecretosInstalacion::sellar(texto)).value_or(QString()) != texto) std::abort();
  }
  return 0;
}
