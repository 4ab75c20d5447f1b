#pragma once
#include <QtGlobal>

// How clsDB opens a query. Every member holds the usual choice, so a call
// names only what it changes:
//   db.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false});
struct OpcionesRs {
  // The rows are only walked forward: MovePrevious, a negative Move and a
  // backward Find do nothing, and no count is taken.
  bool soloAvance = false;
  // A failure is shown to the user; false leaves it to the caller, who finds
  // it in UltimoError.
  bool avisarError = true;
  // When it points at 0, the number of rows comes back in it (-1 for a set
  // that only moves forward); null or any other value takes no count.
  qint32* numeroRegistros = nullptr;
};
