#pragma once
#include "cuentas/ISaldoAFavorCuenta.h"

// The ledger's side of a cash sale paid in part with its customer's credit
// balance: the sale's movement of that part is paid with the customer's
// open credits by an unseen payment on account, the one the statement
// would post, inside the sale's transaction; an annulment voids that
// payment, so the credits are open again. The receipts a service order
// carried pay its invoice the same way, each by its own key.
class SaldoAFavorCuentaLibro : public ISaldoAFavorCuenta {
 public:
  bool PuedePagarConSaldoAFavor() override;
  ResultadoPasoVenta PagarConSaldoAFavor(clsDB& db, const SesionCaja& sesion, const EncabezadoVenta& venta,
                                         qint32 idMovimiento, const Monto& monto) override;
  ResultadoPasoVenta PagarConRecibos(clsDB& db, const SesionCaja& sesion, const EncabezadoVenta& venta,
                                     qint32 idMovimiento, const Monto& monto,
                                     const std::vector<qint32>& recibos) override;
  ResultadoPasoVenta DevolverSaldoAFavor(clsDB& db, const SesionCaja& sesion, qint32 idVenta) override;
};
