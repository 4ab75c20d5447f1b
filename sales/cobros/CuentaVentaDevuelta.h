#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IImpuestosMovimientoCuenta;
struct EncabezadoVenta;

// The receivable of a sale that a return gives back: what the customer
// still owes on it is cancelled by the return first (its credit note is
// applied to the sale's receivable, as a payment that uses that credit),
// and only the rest of the return, what was paid, goes back in money or
// stays as the customer's credit. Runs on the caller's connection, inside
// its transaction; asks nothing.
class CuentaVentaDevuelta {
 public:
  CuentaVentaDevuelta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // What the customer still owes on sale idVenta's receivables; nothing
  // when they cannot be read.
  std::optional<Monto> Pendiente(qint32 idVenta);

  // The part of a return of `total` (above 0) that cancels what is owed.
  static Monto ParteACuenta(const Monto& total, const Monto& pendiente);

  // Applies `monto` of return `devolucion` to the open receivables of the
  // sale it returns, oldest first. With `escribirNota` the return's credit
  // note of that amount is written first; otherwise the return's credit
  // note is already in the ledger and only consumed. False with the reason.
  bool Cancelar(const EncabezadoVenta& devolucion, const Monto& monto, IImpuestosMovimientoCuenta* impuestos,
                bool escribirNota, QString& motivo);

  // What the customer's credit balance paid of cash sale idVenta that its
  // returns (other than `propia`) have not given back yet; nothing when it
  // cannot be read. A return gives that back to the balance first: only
  // the rest goes back in money.
  std::optional<Monto> SaldoAFavorPendiente(qint32 idVenta, qint32 propia);
  // What the cashier is asked before a cash return of `total` (above 0)
  // pays its refund: `aFavor` goes back to the customer's credit balance
  // that paid it, `aCuenta` cancels what the sale still owed, and only
  // `enCaja` goes back by the box.
  static QString TextoParteACuenta(const Monto& total, const Monto& aFavor, const Monto& aCuenta, const Monto& enCaja);
  static QString TituloParteACuenta() { return QStringLiteral("Devolución"); }
  // `monto` of return `devolucion` back to its customer's credit balance:
  // the return's credit note of that amount, left open. False with the
  // reason.
  bool DevolverSaldoAFavor(const EncabezadoVenta& devolucion, const Monto& monto, IImpuestosMovimientoCuenta* impuestos,
                           QString& motivo);

 private:
  // The return's credit note of `monto` of its whole, for idCliente.
  bool escribirNota(const EncabezadoVenta& devolucion, const QString& idCliente, const Monto& monto,
                    IImpuestosMovimientoCuenta* impuestos, qint32& idNota, QString& motivo);

  clsDB& db_;
  SesionCaja sesion_;
};
