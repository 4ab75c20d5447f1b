#include "PlantillaHuella.h"

// GLib's headers name struct members "signals", which Qt may define as a macro.
#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

FpPrint* PlantillaHuella::Leer(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > kTamanoMaximo) return nullptr;
  GError* error = nullptr;
  FpPrint* huella =
      fp_print_deserialize(reinterpret_cast<const guchar*>(bytes.constData()), static_cast<gsize>(bytes.size()), &error);
  if (error) g_error_free(error);
  return huella;
}

bool PlantillaHuella::Valida(const QByteArray& bytes) {
  FpPrint* huella = Leer(bytes);
  if (!huella) return false;
  g_object_unref(huella);
  return true;
}

bool PlantillaHuella::Serializar(FpPrint* huella, QByteArray& bytes) {
  bytes.clear();
  if (!huella) return false;
  guchar* datos = nullptr;
  gsize tamano = 0;
  GError* error = nullptr;
  const bool bien = fp_print_serialize(huella, &datos, &tamano, &error);
  if (error) g_error_free(error);
  if (bien && datos) bytes = QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  g_free(datos);
  return bien && !bytes.isEmpty();
}
