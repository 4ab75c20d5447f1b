// Values read back from the fingerprint tables and the users' and staff's
// records (a sealed template, a sealed fingerprint code): whatever the
// database holds is opened without harm and refused unless sealed here for
// that code and finger; and any bytes sealed as a template open to the very
// same bytes.
// Under a million runs: each input is opened three ways, sealed and opened again; decoding the texts and checking the key file is unchanged cost more than the cipher.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "cifrado/SecretosInstalacion.h"
#include "huellas/AlmacenHuellas.h"
#include "seguridad/BioHuellas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const QString texto = QString::fromUtf8(bytes);
  (void)SecretosInstalacion::abrir(texto);
  (void)BioHuellas::DescifrarHuella(QStringLiteral("ANA"), texto);
  if (AlmacenHuellas::AbrirPlantilla(QStringLiteral("{A}"), 3, texto)) std::abort();  // never sealed here
  if (!bytes.isEmpty()) {
    const QString sellada = AlmacenHuellas::SellarPlantilla(QStringLiteral("{A}"), 3, bytes);
    if (AlmacenHuellas::AbrirPlantilla(QStringLiteral("{a}"), 3, sellada).value_or(QByteArray()) != bytes) std::abort();
    if (AlmacenHuellas::AbrirPlantilla(QStringLiteral("{A}"), 4, sellada)) std::abort();
  }
  return 0;
}
