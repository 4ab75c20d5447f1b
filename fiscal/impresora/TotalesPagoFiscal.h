#pragma once
#include "numeros/Monto.h"

// What the payments of a sale give the printer's media.
struct TotalesPagoFiscal {
  bool HayPagos = false;  // the sale has cash movement rows
  Monto Efectivo;
  // Cash counting what the customer handed over where it exceeds the
  // movement (MontoPagadoVenta): the printer works out the change.
  Monto EfectivoEntregado;
  Monto Cheques;
  Monto TarjetasDebito;
  Monto TarjetasCredito;
  Monto Otros;
};
