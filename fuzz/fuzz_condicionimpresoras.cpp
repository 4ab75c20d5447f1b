// The fiscal printer filter's condition as the sales book reads it back
// into serials: whatever the text, in each dialect, it is either refused
// with nothing read, or it is exactly the condition the filter composes for
// the serials read.
// Under a million runs: around each run the fuzzer clears and reads the reports floor's 260,000 coverage counters, which costs more than reading the condition.
#include "ApoyoFuzz.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroImpresorasFiscales.h"
#include "querybuilder/ConsultaLibroVentas.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  for (const enumSintaxisSQL dialecto : {esSQL_SQLite, esSQL_MySQL, esSQL_MS}) {
    const clsSQLSyntaxEngine s(dialecto);
    ConsultaLibroVentas::Impresoras r;
    if (!ConsultaLibroVentas::ImpresorasDeCondicion(s, texto, r)) {
      if (!(r == ConsultaLibroVentas::Impresoras{})) std::abort();
      continue;
    }
    if (texto.trimmed().isEmpty()) {
      if (r.filtrar) std::abort();
      continue;
    }
    if (!r.filtrar) std::abort();
    for (const QString& serial : r.seriales)
      if (serial.trimmed().isEmpty()) std::abort();
    // Blank serials (NULL, or blanks alone in quotes) match nothing and are
    // not kept; when none was left out, what was kept is read back as the
    // filter wrote it.
    FiltroImpresorasFiscales f;
    f.sinImpresora = r.sinImpresora;
    f.conImpresora = true;
    for (const QString& serial : r.seriales) f.impresoras << FiltroImpresorasFiscales::Impresora{serial};
    const bool todos = texto.count(QStringLiteral("D.SerialImpresoraFiscal = ")) == r.seriales.size();
    if (todos && f.CondicionSQL(s) != texto) std::abort();
  }
  return 0;
}
