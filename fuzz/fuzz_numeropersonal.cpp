// The assigned number of a staff member as the box hands it over, pasted
// text included: whatever is accepted is a whole number that reads back
// the same, so no text ever reaches the statement.
// Longest input: 256 (a staff number is a whole number of 32 bits).
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "personal/AlmacenPersonal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  std::optional<qint32> numero;
  if (AlmacenPersonal::LeerNumero(texto, numero)) {
    if (texto.trimmed().isEmpty() != !numero.has_value()) std::abort();
    if (numero && QString::number(*numero).toInt() != texto.trimmed().toInt()) std::abort();
  } else if (numero) {
    std::abort();
  }
  (void)AlmacenPersonal::NormalizarCodigo(texto);
  return 0;
}
