#pragma once
#include <QString>

#include "SolicitudReporte.h"

class LlamadaReporte1;

// One branch of builder I: the data of the keys of one of its tests (the
// receipt of a payment, the sales documents, the daily summary...). Each
// branch is a class of its own that registers itself for its test's keys
// (RegistroRamaReporte1); the frame picks it by the key and, when the
// branch returns true, binds the query it left in the call's context.
class RamaReporte1 {
 public:
  virtual ~RamaReporte1() = default;

  // The values the key takes. By default what the program's callers send
  // the report (DeclaracionesReportes); a branch that is also prepared as
  // a subreport adds the values its host report hands it.
  virtual DeclaracionParametros Declaracion(const QString& clave) const;

  // Asks the report's parameters when it has to, composes the query with a
  // "?" for each value into the call's context (SQL, Valores), writes the
  // filter description and prepares its subreports. False when the user
  // declined a defining dialog or something it needs failed; nothing is
  // bound then. A reason the user must be told goes in the context's
  // Motivo; a user's cancel leaves it empty.
  virtual bool Preparar(LlamadaReporte1& llamada) = 0;
};
