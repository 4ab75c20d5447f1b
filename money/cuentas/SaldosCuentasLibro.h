#pragma once
#include <QString>

#include <functional>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/SaldosCuentas.h"

class clsDB;

// The ledger's cached balances as the postings reach them.
// Cuentas.MarcarSaldoCliente / Proveedor / Personal: a party whose movements
// changed is marked (HayQueActualizarSaldo) on the connection that wrote
// them, inside its transaction; the mark is written only while it is not
// set, so marking a party again leaves its row, and its stamp, alone.
// Cuentas.ActualizarSaldoCliente / Proveedor / Personal: the party's cached
// row recomputed as of the server's clock (CalculoSaldosCuenta).
class SaldosCuentasLibro : public SaldosCuentas {
 public:
  // `base` gives the connection to write on at the time of the call,
  // `sesion` the company, branch and clock.
  SaldosCuentasLibro(std::function<clsDB*()> base, std::function<SesionCaja()> sesion)
      : base_(std::move(base)), sesion_(std::move(sesion)) {}

  void MarcarSaldoCliente(const QString& codigo) override { Marcar(ClaseCuenta::Cobrar, codigo); }
  void MarcarSaldoProveedor(const QString& codigo) override { Marcar(ClaseCuenta::Pagar, codigo); }
  void MarcarSaldoPersonal(const QString& codigo) override { Marcar(ClaseCuenta::Personal, codigo); }
  bool ActualizarSaldoCliente(const QString& codigo) override { return Actualizar(ClaseCuenta::Cobrar, codigo); }
  bool ActualizarSaldoProveedor(const QString& codigo) override { return Actualizar(ClaseCuenta::Pagar, codigo); }
  bool ActualizarSaldoPersonal(const QString& codigo) override { return Actualizar(ClaseCuenta::Personal, codigo); }

  // False when the statement could not run (inside a transaction that
  // dooms it: the posting then fails as a whole). Nothing is shown.
  bool Marcar(ClaseCuenta clase, const QString& codigo);
  bool Actualizar(ClaseCuenta clase, const QString& codigo);

 private:
  std::function<clsDB*()> base_;
  std::function<SesionCaja()> sesion_;
};
