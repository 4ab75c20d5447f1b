#pragma once
#include <optional>

#include "taxes/ICalculadoraRetencionISLR.h"
#include "taxes/clsRetencionISLR.h"

class clsDB;

// The calculator as its window: created for each withholding, shown
// modally when it accepted the amount, read after it is hidden.
class CalculadoraRetencionISLRQt : public ICalculadoraRetencionISLR {
 public:
  // Without a database the application's; without a company the session's.
  explicit CalculadoraRetencionISLRQt(clsDB* db = nullptr,
                                      std::optional<clsRetencionISLR::Compania> compania = std::nullopt)
      : db_(db), compania_(std::move(compania)) {}
  std::optional<typeRetencionISLR> Calcular(const PedidoRetencionISLR& pedido) override;

 private:
  clsDB* db_;
  std::optional<clsRetencionISLR::Compania> compania_;
};
