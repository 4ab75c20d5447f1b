#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IImpuestosMovimientoCuenta;
struct EncabezadoVenta;

// The part of a sale paid with the customer's credit balance: one
// receivable movement of the sale for that amount, paid at once from the
// customer's open credits (ISaldoAFavorCuenta), both inside the sale's own
// transaction, so that neither the movement nor the credit it used is left
// open.
class SaldoAFavorVenta {
 public:
  SaldoAFavorVenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // Nothing to write for a balance of 0 (true, idMovimiento 0). False with
  // the reason when the movement could not be written or the credits no
  // longer pay it; the caller rolls back.
  // With `recibos` the part is paid from those receipts alone (the ones
  // the sale's service orders carried), the final consumer's too; without
  // them from the customer's open credits, never the final consumer's.
  bool AplicarSaldoAFavorVenta(const EncabezadoVenta& venta, const Monto& saldoAFavorUsado,
                               IImpuestosMovimientoCuenta* impuestos, qint32& idMovimiento, QString& motivo,
                               const std::vector<qint32>* recibos = nullptr);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
