// A clinical history number and a patient's boxes as the user types or
// pastes them: the number filed is at most 12 characters, never empty when
// accepted, a number of digits within 32 bits reads back the same, and it
// is stable (filing it again changes nothing); the patient key of each kind
// stays within its length.
// Longest input: 256 (the number filed is at most 12 characters).
// Under a million runs: around each run the fuzzer clears and reads the services floor's 390,000 coverage counters, which costs several times filing the number.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "clinica/ClavePaciente.h"
#include "clinica/NumeroHistoria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  const NumeroHistoria::Normalizado n = NumeroHistoria::Normalizar(texto);
  if (n.numero.size() > NumeroHistoria::kLargo) std::abort();
  if (n.estado == NumeroHistoria::Estado::Valido) {
    if (n.numero.isEmpty()) std::abort();
    const NumeroHistoria::Normalizado otra = NumeroHistoria::Normalizar(n.numero);
    if (otra.estado != NumeroHistoria::Estado::Valido || otra.numero != n.numero) std::abort();
    bool digitos = true;
    for (const QChar c : n.numero) digitos = digitos && c >= u'0' && c <= u'9';
    bool ok = false;
    const qint64 v = n.numero.toLongLong(&ok);
    if (digitos && ok && QString::number(v).rightJustified(NumeroHistoria::kDigitosMinimos, u'0') != n.numero) std::abort();
  }
  if (n.estado == NumeroHistoria::Estado::Vacio && !n.numero.isEmpty()) std::abort();
  for (qint32 tipo = 0; tipo <= 2; ++tipo) {
    DatosPaciente d;
    d.TipoActor = tipo;
    d.Nombre = d.Modelo = d.Serial = d.Placas = d.Anio = d.MarcaModelo = d.Color = texto;
    d.TipoEquipo = texto.left(12);
    if (ClavePaciente::Componer(d).size() > ClavePaciente::LargoMaximo(tipo)) std::abort();
  }
  return 0;
}
