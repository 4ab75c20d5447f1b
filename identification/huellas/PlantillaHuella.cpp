#include "PlantillaHuella.h"

// GLib's headers name struct members "signals", which Qt may define as a macro.
#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

#include <cstring>

namespace {

// libfprint's stored print: "FP3", then a GVariant of this type: print
// kind, driver, device, stored on the device, finger, user name,
// description, enrolment day (Julian), a spare dictionary and the print's
// own data.
constexpr char kCabecera[] = "FP3";
constexpr const char* kTipoImpresion = "(issbymsmsia{sv}v)";
constexpr gint32 kTipoCrudo = 1;    // the reader's own data, wrapped in a variant
constexpr gint32 kTipoMinucias = 2; // minutiae rows of x, y and angle
constexpr gint32 kTipoSeguro = 3;   // like the reader's own data
constexpr gint32 kSinFecha = G_MININT32;

// libfprint's reader trusts the layout of what it reads (it asserts on
// short data and indexes the print's data without looking at its type), so
// the bytes are checked here first, with GLib's untrusted-data reading:
// exactly the layout libfprint writes, in normal form.
bool Sana(const QByteArray& bytes) {
  const auto largo = static_cast<gsize>(bytes.size());
  if (largo <= sizeof kCabecera - 1 || std::memcmp(bytes.constData(), kCabecera, sizeof kCabecera - 1) != 0)
    return false;
  GBytes* datos = g_bytes_new(bytes.constData() + 3, largo - 3);
  GVariant* valor = g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE(kTipoImpresion), datos, FALSE));
  g_bytes_unref(datos);
  bool sana = g_variant_is_normal_form(valor);
  if (sana) {
    gint32 tipo = 0;
    guint8 dedo = 0;
    gint32 fecha = 0;
    GVariant* propio = nullptr;
    g_variant_get(valor, "(i&s&sbym&sm&si@a{sv}v)", &tipo, nullptr, nullptr, nullptr, &dedo, nullptr, nullptr, &fecha,
                  nullptr, &propio);
    const char* tipoPropio = g_variant_get_type_string(propio);
    if (tipo == kTipoMinucias)
      sana = std::strcmp(tipoPropio, "(a(aiaiai))") == 0;
    else if (tipo == kTipoCrudo || tipo == kTipoSeguro)
      sana = std::strcmp(tipoPropio, "v") == 0;
    else
      sana = false;
    sana = sana && dedo <= FP_FINGER_LAST && (fecha > 0 || fecha == kSinFecha);
    g_variant_unref(propio);
  }
  g_variant_unref(valor);
  return sana;
}

}  // namespace

FpPrint* PlantillaHuella::Leer(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > kTamanoMaximo || !Sana(bytes)) return nullptr;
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
