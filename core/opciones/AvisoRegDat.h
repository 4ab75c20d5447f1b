#pragma once
#include <QString>

// A line of "Reg.dat" that the first-run import did not apply. `detalle`
// names the key or the value name, never the value: the file may hold a
// connection string.
struct AvisoRegDat {
  enum Motivo {
    eLineaMalformada,     // neither a key, a quoted value, a header nor a comment
    eClaveAjena,          // a key outside the program's own keys
    eTipoNoAdmitido,      // default, double-word, binary or deletion entries
    eSecretoEnClaro,      // a secret setting given in readable form
    eEscrituraFallida,    // the registry refused the write; the import stops there
  };

  int linea = 0;  // 1 for the file's first line
  Motivo motivo = eLineaMalformada;
  QString detalle;
};
