#pragma once
#include <QString>
#include <functional>

#include "AdelantoCuenta.h"
#include "numeros/Monto.h"

class clsDB;

// The accounts' side of an advance: its amount dialog asks the amount
// (proposing the one given), its payment window takes the money through
// the register and the account movement is written, all in one
// transaction. The result names the movement stored; none when the user
// gave up or it failed (the user was told).
class ICuentasAnticipo {
 public:
  virtual ~ICuentasAnticipo() = default;

  // Money from a customer into the register, credited to the customer.
  virtual AdelantoCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto) = 0;
  // Money out of the register to an employee, an advance on the employee's
  // account.
  virtual AdelantoCuenta AdelantoPersonal(const QString& empleado, const Monto& monto, const QString& concepto) = 0;
  // The customer's advance with `dentro` run in its transaction before the
  // commit (false: all rolled back, nothing told). Where the accounts' side
  // cannot run it, nothing is written.
  virtual AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                                  const std::function<bool(clsDB&, qint32)>& dentro) {
    return dentro ? AdelantoCuenta{} : AdelantoCliente(cliente, monto, concepto);
  }
};
