#pragma once
#include "taxes/ICalculadoraRetencionISLR.h"

// The calculator as its window: created for each withholding, shown
// modally when it accepted the amount, read after it is hidden.
class CalculadoraRetencionISLRQt : public ICalculadoraRetencionISLR {
 public:
  std::optional<typeRetencionISLR> Calcular(const PedidoRetencionISLR& pedido) override;
};
