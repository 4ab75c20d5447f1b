#pragma once
// The accounts' side of a sale paid in part with its customer's credit
// balance, as a sales test sees it: whether the user may, and each payment
// of the sale's movement asked for, with whether the posting's transaction
// was open then; it answers as told and writes nothing. The real one is
// tried by the accounts' tests.
#include <QString>

#include <vector>

#include "clsDB.h"
#include "cuentas/ISaldoAFavorCuenta.h"

class SaldoAFavorGrabado : public ISaldoAFavorCuenta {
 public:
  struct Pago {
    qint32 idMovimiento = 0;
    Monto monto;
    bool enTransaccion = false;
  };
  bool puede = true;
  // Empty: paid; else the reason it is refused.
  QString rechazo;
  std::vector<Pago> pagos;

  bool PuedePagarConSaldoAFavor() override { return puede; }
  ResultadoPasoVenta PagarConSaldoAFavor(clsDB& db, const SesionCaja&, const EncabezadoVenta&, qint32 idMovimiento,
                                         const Monto& monto) override {
    pagos.push_back({idMovimiento, monto, db.NivelTransaccion() > 0});
    if (!rechazo.isEmpty()) return {false, rechazo};
    return {true, {}};
  }
  ResultadoPasoVenta DevolverSaldoAFavor(clsDB&, const SesionCaja&, qint32) override { return {true, {}}; }
};
