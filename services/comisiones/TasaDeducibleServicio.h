#pragma once
#include "renglones/ITasaDeducibleTarjeta.h"

// The card-fee rate of a service item as the commission engine applies
// it: none is deducted from the item (the staff bear their own), so 0 for
// an item with service settings; unknown for one without.
class TasaDeducibleServicio : public ITasaDeducibleTarjeta {
 public:
  std::optional<TasaImpuesto> TasaDeducible(const QString& idItem, clsDB& db) override;
};
