#pragma once
#include <QString>

// The cached balances of the accounts module (SaldosClientes and its
// companions), marked for refresh when a movement of the party is written.
// Until that module installs its own there is no cache and nothing to mark.
class SaldosCuentas {
 public:
  virtual ~SaldosCuentas() = default;
  virtual void MarcarSaldoCliente(const QString&) {}
  virtual void MarcarSaldoProveedor(const QString&) {}
  virtual void MarcarSaldoPersonal(const QString&) {}
};
