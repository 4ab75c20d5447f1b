// A stored fingerprint template, on whatever bytes a database row may hold:
// reading never fails on them, and a template that reads serializes again
// into bytes that read as the same print.
#include <cstdlib>

#include <QByteArray>

#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

#include "huellas/PlantillaHuella.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  FpPrint* huella = PlantillaHuella::Leer(bytes);
  if (PlantillaHuella::Valida(bytes) != (huella != nullptr)) std::abort();
  if (!huella) return 0;
  QByteArray otra;
  if (!PlantillaHuella::Serializar(huella, otra)) std::abort();
  FpPrint* releida = PlantillaHuella::Leer(otra);
  if (!releida) std::abort();
  if (!fp_print_equal(huella, releida) || fp_print_get_finger(huella) != fp_print_get_finger(releida)) std::abort();
  g_object_unref(releida);
  g_object_unref(huella);
  return 0;
}
