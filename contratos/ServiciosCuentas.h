#pragma once
#include "RegistroServicios.h"


class QObject;

// Accounts receivable and payable, as that part of the program provides
// them. Until it installs its own, a refresh says it is not available.
class ServiciosCuentas {
 public:
  virtual ~ServiciosCuentas() = default;

  // Cuentas.RefrescarSaldosCuentas: refreshes every cached account balance;
  // false when it did not run.
  virtual bool RefrescarSaldosCuentas(bool indicador, QObject* propietario);
};
