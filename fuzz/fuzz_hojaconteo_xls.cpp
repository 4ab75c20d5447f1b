// What the .xls reader program writes back, as the program reads it: any
// bytes give a refusal with its message or rows that keep the sheet's rules
// (a code, sheet rows from 5 up in order), and rows that are accepted are
// written back the same.
#include "ApoyoFuzz.h"
#include "ajustes/LectorHojaConteo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const auto r = LectorHojaConteo::LeerSalidaLector(bytes);
  if (!r.ok && r.error.isEmpty()) __builtin_trap();
  if (!r.ok && !r.renglones.isEmpty()) __builtin_trap();
  int anterior = 0;
  for (const RenglonHojaConteo& renglon : r.renglones) {
    if (renglon.codigo.isEmpty() || renglon.fila < LectorHojaConteo::kPrimeraFila || renglon.fila <= anterior)
      __builtin_trap();
    anterior = renglon.fila;
  }
  if (r.ok) {
    const auto otra = LectorHojaConteo::LeerSalidaLector(LectorHojaConteo::SalidaLector(r));
    if (!otra.ok || otra.renglones.size() != r.renglones.size()) __builtin_trap();
    for (qsizetype i = 0; i < r.renglones.size(); ++i)
      if (otra.renglones[i].codigo != r.renglones[i].codigo || otra.renglones[i].cantidad != r.renglones[i].cantidad ||
          otra.renglones[i].empaques != r.renglones[i].empaques)
        __builtin_trap();
  }
  return 0;
}
