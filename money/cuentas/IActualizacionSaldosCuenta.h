#pragma once
#include <QString>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"

class clsDB;

// The recomputation of one party's cached balances (and their ageing) in
// the session's company and branch, as of the server's current time. The
// ledger's balances install theirs; until then nothing is recomputed and
// the statement reads whatever the cache holds.
class IActualizacionSaldosCuenta {
 public:
  virtual ~IActualizacionSaldosCuenta() = default;
  // False when the party's row was not written.
  virtual bool ActualizarSaldo(clsDB& db, const SesionCaja& sesion, ClaseCuenta clase, const QString& codigo);
};
