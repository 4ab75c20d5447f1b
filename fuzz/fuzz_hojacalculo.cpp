// A workbook's first sheet read back: the fuzzer's bytes as a whole .xlsx
// workbook, read with every column and with a few, and as the text of a
// number. A reading either fails with its message or gives a grid within
// the sheet's bounds whose cells are in the reader's forms.
#include "ApoyoFuzz.h"
#include "hojas/HojaCalculo.h"

namespace {

void comprobar(const HojaCalculo::Resultado& r, int hastaColumna) {
  if (!r.ok && r.error.isEmpty()) __builtin_trap();
  if (!r.ok && !r.filas.isEmpty()) __builtin_trap();
  if (r.filas.size() > HojaCalculo::kUltimaFila) __builtin_trap();
  qint64 celdas = 0;
  for (const auto& fila : r.filas) {
    if (fila.size() > hastaColumna) __builtin_trap();
    celdas += fila.size();
    for (const auto& celda : fila) {
      if (celda.tipo == HojaCalculo::Celda::Tipo::Numero && HojaCalculo::NumeroPlano(celda.valor) != celda.valor)
        __builtin_trap();
      if (celda.tipo == HojaCalculo::Celda::Tipo::Logico && celda.valor != QLatin1String("0") &&
          celda.valor != QLatin1String("1"))
        __builtin_trap();
    }
  }
  if (celdas > HojaCalculo::kMaximoCeldas) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  comprobar(HojaCalculo::LeerXlsxBytes(bytes), HojaCalculo::kUltimaColumna);
  comprobar(HojaCalculo::LeerXlsxBytes(bytes, 3), 3);
  if (tamano < 4096) {
    // A plain number reads back as itself.
    if (const auto plano = HojaCalculo::NumeroPlano(QString::fromUtf8(bytes))) {
      if (HojaCalculo::NumeroPlano(*plano) != *plano || plano->contains(u'e') || plano->contains(u'E'))
        __builtin_trap();
    }
  }
  return 0;
}
