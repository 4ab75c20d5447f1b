#pragma once
#include "RegistroServicios.h"

#include <QString>

#include "AdelantoCuenta.h"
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
  // (an advance, credited to the customer) through the accounts' amount
  // dialog and payment window, in one transaction; the amount is the one
  // the dialog proposes. Owner may be null. The result names the movement
  // stored (none when the user gave up or it failed, already told).
  virtual AdelantoCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                         QWidget* dueno);
  // Cuentas.NuevoPagoProveedor: starts the payment of a purchase's payable
  // movement in the accounts' payment window.
  virtual void NuevoPagoProveedor(qint32 idMovimientoCuenta, const QString& proveedor, QWidget* dueno);
};
