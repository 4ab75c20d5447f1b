#pragma once
#include <QString>

#include "numeros/Monto.h"

// The accounts' side of an advance: its payment window asks the amount
// (when given zero), takes the money through the register and writes the
// account movement, all in its own transaction.
class ICuentasAnticipo {
 public:
  virtual ~ICuentasAnticipo() = default;

  // Money from a customer into the register, credited to the customer.
  virtual void AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto) = 0;
  // Money out of the register to an employee, charged to the employee.
  virtual void AdelantoPersonal(const QString& empleado, const Monto& monto, const QString& concepto) = 0;
};
