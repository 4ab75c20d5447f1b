#pragma once
#include "movimientos/IPagoEntradaCaja.h"

// The cash register's payment window of the installed payment windows
// (the bank accounts offered are those that receive from a register). The
// drawer is left shut: the cash-in opens it after its commit.
class PagoEntradaCajaVentanas : public IPagoEntradaCaja {
 public:
  // The payment window's origin for money received at the register.
  static constexpr qint32 kOrigenCaja = 4;

  bool Solicitar(PagosVenta& lineas, const Monto& aPagar) override;
};
