// What the .xls reader program writes back, as the program reads it: any
// bytes give a refusal with its message or a grid of cells in the reader's
// forms (plain numbers, truth values 1 and 0), and a grid that is accepted
// is written back the same.
#include "ApoyoFuzz.h"
#include "hojas/HojaCalculo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const auto r = HojaCalculo::LeerSalidaLector(bytes);
  if (!r.ok && r.error.isEmpty()) __builtin_trap();
  if (!r.ok && !r.filas.isEmpty()) __builtin_trap();
  for (const auto& fila : r.filas)
    for (const auto& celda : fila) {
      if (celda.tipo == HojaCalculo::Celda::Tipo::Numero && HojaCalculo::NumeroPlano(celda.valor) != celda.valor)
        __builtin_trap();
      if (celda.tipo == HojaCalculo::Celda::Tipo::Logico && celda.valor != QLatin1String("0") &&
          celda.valor != QLatin1String("1"))
        __builtin_trap();
    }
  if (r.ok) {
    const auto otra = HojaCalculo::LeerSalidaLector(HojaCalculo::SalidaLector(r));
    if (!otra.ok || otra.filas.size() != r.filas.size()) __builtin_trap();
    for (qsizetype f = 0; f < r.filas.size(); ++f) {
      if (otra.filas[f].size() != r.filas[f].size()) __builtin_trap();
      for (qsizetype c = 0; c < r.filas[f].size(); ++c)
        if (otra.filas[f][c].tipo != r.filas[f][c].tipo || otra.filas[f][c].valor != r.filas[f][c].valor)
          __builtin_trap();
    }
  }
  return 0;
}
