// An answer of the exchange service as the diagnostic copy reads it: the
// fuzzer's bytes as the reply body, masked for its copy. A masked copy is
// well-formed XML again, and masking it once more changes nothing.
#include "ApoyoFuzz.h"
#include "intercambio/MascaraSecretos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const QByteArray copia = MascaraSecretos::EnmascararXML(bytes);
  if (!copia.isEmpty() && MascaraSecretos::EnmascararXML(copia) != copia) __builtin_trap();
  return 0;
}
