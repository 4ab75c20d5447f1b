#pragma once
#include <QString>

// How a batch job ended: the program's exit status and, when it did not
// succeed, what to tell whoever started it (a log, a scheduled task).
struct ResultadoModoLote {
  int codigoSalida = 0;
  QString mensaje;
};
