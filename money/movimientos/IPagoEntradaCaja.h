#pragma once
#include "numeros/Monto.h"
#include "venta/PagosVenta.h"

// How the money of a cash-in is received: the payment window of the cash
// register, in any payment form. It is shown before the cash-in's
// transaction begins and must not open the drawer (the cash-in opens it
// once, after its commit). True when the lines cover the amount; a cancel
// leaves the lines empty, told to the user by the window.
class IPagoEntradaCaja {
 public:
  virtual ~IPagoEntradaCaja() = default;
  virtual bool Solicitar(PagosVenta& lineas, const Monto& aPagar) = 0;
};
