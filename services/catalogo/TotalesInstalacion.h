#pragma once
#include "numeros/Monto.h"

// The amounts the options dialog shows: the subtotal of one piece, the net
// after the discount and the total of all pieces.
struct TotalesInstalacion {
  Monto Subtotal;
  Monto Neto;
  Monto Total;
  // The discount percentage was outside 0 to 100 and counted as 0.
  bool DescuentoAnulado = false;
};
