#pragma once
#include "cuentas/IActualizacionSaldosCuenta.h"

// A party's cached balances recomputed by the ledger's own calculation.
class ActualizacionSaldosLibro : public IActualizacionSaldosCuenta {
 public:
  bool ActualizarSaldo(clsDB& db, const SesionCaja& sesion, ClaseCuenta clase, const QString& codigo) override;
};
