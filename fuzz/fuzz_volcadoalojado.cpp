// A backup archive's dump as a restore into the working database itself
// reads it, in pieces of several sizes: what it lets through, what it keeps
// for after the swap, and whether it takes the dump for whole.
// Under a million runs: each input is filtered three times, a line at a time.
#include "ApoyoFuzz.h"
#include "FiltroVolcadoAlojado.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray texto = ApoyoFuzz::Bytes(datos, tamano);
  for (qsizetype trozo : {qsizetype(1), qsizetype(7), qsizetype(1) << 16}) {
    FiltroVolcadoAlojado f(QStringLiteral("vrs0a1b2c_"));
    for (qsizetype i = 0; i < texto.size(); i += trozo)
      (void)f.Filtrar(texto.constData() + i, qMin(trozo, texto.size() - i));
    (void)f.Terminar();
    (void)f.Completo();
    for (const auto& d : f.Disparadores()) (void)d.cuerpo.size();
    for (const auto& v : f.Vistas()) (void)v.definicion.size();
    for (const auto& c : f.ClavesForaneas()) (void)c.claves.size();
  }
  return 0;
}
