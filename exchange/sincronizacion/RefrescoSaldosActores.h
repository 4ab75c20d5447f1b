#pragma once
#include <functional>

#include "caja/SesionCaja.h"

struct ArgumentosProceso;
struct ContextoProceso;

// Process 20004: every cached balance of the session's company and branch
// (customers, suppliers, staff) recomputed against the account ledger, all
// as of one server instant. Nothing is asked, so the refresh runs on a
// thread of its own with a connection of its own while the window goes on
// answering; a database only this connection can see (or one inside a
// transaction) is refreshed on this thread instead. Each kind logs its
// line closed by " ...OK", or " ...ERROR" with the reason when its parties
// could not be read or a balance could not be stored; the result is false
// then.
class RefrescoSaldosActores {
 public:
  static void Registrar();
  static bool RefrescarSaldosActores(ContextoProceso& contexto, const ArgumentosProceso& argumentos);

  // Where the session comes from (unset: the running application's).
  static void FuenteSesion(std::function<SesionCaja()> fuente);
};
