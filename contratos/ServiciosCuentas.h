#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <functional>

#include "AdelantoCuenta.h"
#include "numeros/Monto.h"

class QObject;
class QWidget;
class clsDB;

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

  // --- An advance that pays something else.
  // Run on the advance's connection inside its transaction, once the
  // movement and its money are written and before the commit, with the new
  // movement; false rolls everything back (the advance then tells nothing:
  // whoever gave the step tells why).
  using DentroAdelanto = std::function<bool(clsDB& db, qint32 idMovimientoCuenta)>;
  // The advance of the customer with `dentro` in its transaction: both are
  // stored or neither is. Without `dentro` it is the plain advance.
  AdelantoCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto, QWidget* dueno,
                                 const DentroAdelanto& dentro) {
    return dentro ? AdelantoClienteVinculado(cliente, monto, concepto, dueno, dentro)
                  : AdelantoCliente(cliente, monto, concepto, dueno);
  }
  // What the accounts' part installs for it; until then it is not available
  // (nothing is written).
  virtual AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                                  QWidget* dueno, const DentroAdelanto& dentro);
};
