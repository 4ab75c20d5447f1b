#pragma once

#include <optional>

#include "numeros/Monto.h"

// The base rounding of one rate class of a purchase: the base printed on the
// supplier's document minus the base the tax engine computed. Only small
// differences of the last decimals are taken; a larger one means a typing
// error and is refused.
class RedondeoBaseCompra {
 public:
  // The largest difference taken, either way (itself taken).
  static Monto limite();

  // The rounding that makes the base read `impresa`, or nothing when the
  // difference from `calculada` is over the limit.
  static std::optional<Monto> aceptar(const Monto& calculada, const Monto& impresa);
};
