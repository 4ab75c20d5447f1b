#pragma once
#include "RegistroServicios.h"

#include <QString>

#include "numeros/Monto.h"

class QObject;
class QWidget;

// Accounts receivable and payable, as that part of the program provides
// them. Until it installs its own, a refresh says it is not available.
class ServiciosCuentas {
 public:
  virtual ~ServiciosCuentas() = default;

  // Cuentas.RefrescarSaldosCuentas: refreshes every cached account balance;
  // false when it did not run.
  virtual bool RefrescarSaldosCuentas(bool indicador, QObject* propietario);
  // Cuentas.AdelantoCliente: money received from the customer on account
  // (an advance, credited to the customer) through the accounts' payment
  // window; a zero amount lets the window ask for it. Owner may be null.
  virtual void AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto, QWidget* dueno);
};
