// A script file cut into statements for each database engine, the version
// markers read, with and without a starting version.
// Under a million runs: each statement is translated for two engines by some thirty pattern replacements (PCRE).
#include "ApoyoFuzz.h"
#include "DivisorScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  for (enumSintaxisSQL destino : {esSQL_SQLite, esSQL_MySQL}) {
    for (int version : {-1, 3}) {
      const DivisorScript::Resultado r = DivisorScript::DividirScript(texto, destino, version);
      for (const QString& s : r.sentencias)
        if (DivisorScript::EsMarcador(s)) (void)DivisorScript::VersionDeMarcador(s);
    }
  }
  (void)DivisorScript::MarcarSeparadoresGO(texto);
  (void)DivisorScript::QuitarBlancos(texto);
  (void)DivisorScript::VersionDeMarcador(texto);
  return 0;
}
