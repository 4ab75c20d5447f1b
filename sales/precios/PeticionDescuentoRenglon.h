#pragma once
#include "numeros/Monto.h"

// What the discount prompt of one line is shown with.
struct PeticionDescuentoRenglon {
  // The line's unit price without tax.
  Monto PrecioBase;
  // The line's current unit discount, the prompt's default.
  Monto Predeterminado;
  // The line's rate as a fraction; the final price is typed with it added.
  Monto Alicuota;
  // The user may type the final price with tax instead of a discount.
  bool PermitirPrecioFinal = true;
};
