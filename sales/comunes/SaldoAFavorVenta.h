#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IImpuestosMovimientoCuenta;
struct EncabezadoVenta;

// The part of a sale paid with the customer's credit balance: one
// receivable movement of the sale for that amount, written inside the
// sale's own transaction. Paying it from the balance opens the account
// statement, a window: that is the caller's, after the commit, with the
// movement's key this gives back.
class SaldoAFavorVenta {
 public:
  SaldoAFavorVenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // Nothing to write for a balance of 0 (true, idMovimiento 0). False with
  // the reason when the movement could not be written; the caller rolls
  // back.
  bool AplicarSaldoAFavorVenta(const EncabezadoVenta& venta, const Monto& saldoAFavorUsado,
                               IImpuestosMovimientoCuenta* impuestos, qint32& idMovimiento, QString& motivo);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
