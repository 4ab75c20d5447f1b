#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
class EntornoVenta;

// A customer's or supplier's credit terms and a customer's credit balance
// in the receivables ledger, and the question by which a cash sale may
// spend that balance. The look-ups run on the caller's connection, inside
// its transaction if it holds one, and fail silently; the question is asked
// before any transaction begins and writes nothing.
class CreditoCliente {
 public:
  explicit CreditoCliente(clsDB& db, qint32 decimalesMoneda = 2) : db_(db), decimales_(decimalesMoneda) {}

  enum TipoParte { Cliente = 0, Proveedor = 1 };
  struct Condiciones {
    qint32 DiasCredito = 0;
    qint32 DiasTolerancia = 0;
    Monto LimiteCredito;
  };
  // False when the query could not be run (an unknown kind included); a
  // party without a row, or a NULL value, leaves zeros.
  bool CondicionesCredito(qint32 tipo, const QString& codigo, Condiciones& c);

  // The open balance (Monto + Cancelado) of the customer's valid, not
  // annulled receivables; true when it is above 0. The final consumer's
  // is never a balance in its favour (false, 0).
  bool TotalCreditoCliente(const QString& idCliente, Monto& saldo);

  // Before payment entry of a cash sale: how much of `montoOperacion` to
  // cover from the customer's credit balance, 0 when none. Asks whether to
  // use it and confirms the amount; with `puedeTeclearMonto` the user types
  // it (never above the balance or the operation), otherwise the proposal
  // is used as it is.
  Monto UsarSaldoAFavorCliente(const QString& idCliente, const Monto& montoOperacion, bool puedeTeclearMonto);
  // The same, with the user's right 611 (typing the amount) asked silently.
  Monto UsarSaldoAFavorCliente(const QString& idCliente, const Monto& montoOperacion, EntornoVenta& entorno);

  // The sale has an issued invoice, credit or debit note, or a receivable
  // in any state. With `avisar` the user is told so. False also when it
  // could not be read; `leido` says which.
  bool VentaTieneFacturaOCuenta(qint32 idVenta, bool avisar, bool* leido = nullptr);

 private:
  clsDB& db_;
  qint32 decimales_;
};
