// A count sheet read back: the fuzzer's bytes as the whole .xlsx workbook,
// and as the text of a count cell and of a code cell. (.xls files are
// decoded by the reader program in a process of its own; what it writes
// back is fuzz_hojaconteo_xls's.)
#include "ApoyoFuzz.h"
#include "ajustes/LectorHojaConteo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const auto r = LectorHojaConteo::LeerXlsxBytes(bytes);
  if (!r.ok && r.error.isEmpty()) __builtin_trap();
  for (const RenglonHojaConteo& renglon : r.renglones)
    if (renglon.codigo.isEmpty() || renglon.fila < LectorHojaConteo::kPrimeraFila) __builtin_trap();
  if (tamano < 4096) {
    const QString texto = QString::fromUtf8(bytes);
    for (auto tipo : {LectorHojaConteo::Celda::Tipo::Numero, LectorHojaConteo::Celda::Tipo::Texto}) {
      const LectorHojaConteo::Celda celda{tipo, texto};
      bool fuera = false;
      const auto v = LectorHojaConteo::NumeroCelda(celda, &fuera);
      if (v && fuera) __builtin_trap();
      (void)LectorHojaConteo::TextoCelda(celda);
    }
  }
  return 0;
}
