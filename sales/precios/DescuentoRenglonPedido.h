#pragma once
#include <optional>

#include "precios/DescuentoPedido.h"
#include "precios/PeticionDescuentoRenglon.h"

// The figures of the discount prompt of one line, apart from its window:
// what a typed figure means and which figures the prompt refuses.
class DescuentoRenglonPedido {
 public:
  enum class Forma { Monto, Porcentaje, PrecioFinal };

  // The prompt's answer for the figure typed in the given form; no value
  // when the prompt refuses it: a negative figure, an amount above the
  // price, a percentage above 100, a final price that is not strictly
  // between 0 and the price with tax (or a final price where none may be
  // typed).
  static std::optional<DescuentoPedido> Interpretar(const PeticionDescuentoRenglon& p, Forma forma,
                                                    const Monto& tecleado);

  // The unit discount without tax the answer gives a line of that rate.
  static Monto DescuentoUnitario(const DescuentoPedido& d, const Monto& alicuota);
};
