#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"

// The sums of one group of sales (the sales or the returns, of cash or of
// credit) that the daily summary's totals section prints. The returns'
// sums come out positive: each amount is multiplied by the group's sign.
struct typeTotalesVentas {
  Monto SubTotal;          // gross amount
  Monto Descuentos;        // line discounts
  Monto OtroDescuento;     // discounts on the whole document
  Monto Impuestos;         // stored taxes, or the fiscal printer's rounded ones
  qint64 Operaciones = 0;  // number of sales, never signed
  Monto GranTotal;         // stored grand total, or the rounded one
  Monto Cant;              // quantity of the valid lines still on the sale
  Monto CostoActual;       // their current net cost; 0 without the cost right
  Monto CostoGAP;          // their estimated cost gap; 0 without the cost right

  bool operator==(const typeTotalesVentas&) const = default;
};
