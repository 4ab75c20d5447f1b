// The card reader's reading of a swipe, on whatever a reader may type or
// send: an accepted reading has a numeric account of at most 19 digits, an
// expiry of four digits or none, tracks within their lengths, and the full
// name made of the name's parts.
// Longest input: 1024 (the three tracks of a card hold 226 characters).
#include <cstdlib>

#include <QString>

#include "DatosMSR.h"
#include "msr/PistasISO7813.h"

namespace {

bool Digitos(const QString& t) {
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const QString lectura = QString::fromLatin1(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  DatosMSR d;
  if (!PistasISO7813::Leer(lectura, d)) {
    if (!d.NumeroCuenta.isEmpty() || !d.Track1.isEmpty() || !d.Track2.isEmpty() || !d.Track3.isEmpty() ||
        !d.Track4.isEmpty() || !d.NombreCompleto.isEmpty())
      std::abort();
    return 0;
  }
  if (d.Track1.isEmpty() && d.Track2.isEmpty() && d.Track3.isEmpty() && d.Track4.isEmpty()) std::abort();
  if (d.Track1.size() > PistasISO7813::kLargoPista1 || d.Track2.size() > PistasISO7813::kLargoPista2 ||
      d.Track3.size() > PistasISO7813::kLargoPista3 || d.Track4.size() > PistasISO7813::kLargoPista3)
    std::abort();
  // A staff or loyalty card's number alone on track 2, longer than an
  // account, is kept as the track only.
  const bool soloPista =
      d.Track1.isEmpty() && !d.Track2.contains(u'=') && d.Track2.size() > PistasISO7813::kLargoCuenta;
  const bool decodificada = !d.Track1.isEmpty() || !d.Track2.isEmpty();
  if (soloPista && !d.NumeroCuenta.isEmpty()) std::abort();
  if (decodificada && !soloPista && (d.NumeroCuenta.isEmpty() || d.NumeroCuenta.size() > PistasISO7813::kLargoCuenta))
    std::abort();
  if (!Digitos(d.NumeroCuenta)) std::abort();
  if (!d.Expiracion.isEmpty() && (d.Expiracion.size() != 4 || !Digitos(d.Expiracion))) std::abort();
  for (const QString* t : {&d.Track1, &d.Track2, &d.Track3, &d.Track4})
    if (t->contains(u'?') || t->contains(u'%') || t->contains(u';')) std::abort();
  QString completo = d.PrimerNombre.trimmed();
  if (!d.SegundoNombre.isEmpty()) completo = (completo + u' ' + d.SegundoNombre).trimmed();
  completo = (completo + u' ' + d.Apellido).trimmed();
  if (completo != d.NombreCompleto) std::abort();
  return 0;
}
