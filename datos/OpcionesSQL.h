#pragma once
#include <QtGlobal>

// How clsDB runs a command. Every member holds the usual choice, so a call
// names only what it changes:
//   db.EjecutarSQL(sql, &filas, {.avisarError = false});
struct OpcionesSQL {
  // A failure is shown to the user; false leaves it to the caller, who finds
  // it in UltimoError.
  bool avisarError = true;
  // The explanation number of the operation for a failure report. It goes
  // with the call; nothing shows it yet.
  qint32 codigoExplicacionError = 0;
};
