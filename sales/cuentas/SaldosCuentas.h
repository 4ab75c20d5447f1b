#pragma once
#include <QString>

// The cached balances of the accounts module (SaldosClientes and its
// companions), marked for refresh when a movement of the party is written
// (on the connection that writes it, inside its transaction), and
// recomputed for one party as of the server's clock. Until that module
// installs its own there is no cache: nothing to mark, and a recomputation
// says it did not run.
class SaldosCuentas {
 public:
  virtual ~SaldosCuentas() = default;
  virtual void MarcarSaldoCliente(const QString&) {}
  virtual void MarcarSaldoProveedor(const QString&) {}
  virtual void MarcarSaldoPersonal(const QString&) {}
  virtual bool ActualizarSaldoCliente(const QString&) { return false; }
  virtual bool ActualizarSaldoProveedor(const QString&) { return false; }
  virtual bool ActualizarSaldoPersonal(const QString&) { return false; }
};
