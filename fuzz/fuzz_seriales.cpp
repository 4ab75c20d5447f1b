// A serial as a scanner or a user types it, under every format rule of a
// department, and the phone identity conversions it goes through: an
// accepted serial comes out in its stored form (an ESN or MEID in decimal,
// the check digit kept where the rule keeps it), a refused one is cleared
// or left in upper case, and a decimal identity that converts comes back
// unchanged from its hexadecimal form.
// Longest input: 256 (a serial or phone identity is a few dozen characters).
// Under a million runs: each serial goes through every format rule; the fuzzer clears and reads the fiscal floor's 200,000 coverage counters around it, which costs more.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "nucleo/Core.h"
#include "seriales/ReglasSeriales.h"

namespace {

bool soloDigitos(const QString& t) {
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return !t.isEmpty();
}

void exigir(bool condicion) {
  if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  ReglasSeriales reglas;
  for (qint32 tipo = -1; tipo <= 8; ++tipo) {
    reglas.TipoRegla(tipo);
    QString e = texto;
    const bool aceptado = reglas.Procesar(e);
    if (aceptado && reglas.TipoRegla() == ReglasSeriales::kESNCelularesCDMA)
      exigir(soloDigitos(e) && (e.size() == 11 || e.size() == 18));
    // Left in the box for correcting, in upper case (of a plain text: some
    // letters change length when upper-cased).
    bool ascii = true;
    for (QChar c : texto) ascii = ascii && c.unicode() < 0x80;
    if (!aceptado && ascii) exigir(e.isEmpty() || e == e.toUpper());
    if (reglas.TipoRegla() == ReglasSeriales::kNinguna) exigir(aceptado && e == texto);
    const QString completo = reglas.CompletarSerial(texto);
    if (reglas.TipoRegla() == ReglasSeriales::kSIMMovilnet && completo.size() == 19) {
      QString c = completo;
      exigir(reglas.Procesar(c));
    }
  }
  const QString esnHex = Core::ESNDecimalAHexadecimal(texto);
  if (!esnHex.isEmpty() && texto.size() == 11) exigir(Core::ESNHexadecimalADecimal(esnHex) == texto);
  const QString meidHex = Core::MEIDDecimalAHexadecimal(texto);
  if (!meidHex.isEmpty()) exigir(Core::MEIDHexadecimalADecimal(meidHex) == texto);
  (void)Core::ESNHexadecimalADecimal(texto);
  (void)Core::MEIDHexadecimalADecimal(texto);
  return 0;
}
