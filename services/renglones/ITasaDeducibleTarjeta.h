#pragma once
#include <QString>
#include <optional>

#include "numeros/TasaImpuesto.h"

class clsDB;

// The card-fee rate a service item deducts from what a card paid (its own
// service settings, else its department's). The staff and commissions
// module installs it; until then no rate is known and a line with an
// instalment paid by card cannot spread its cost.
class ITasaDeducibleTarjeta {
 public:
  virtual ~ITasaDeducibleTarjeta() = default;
  virtual std::optional<TasaImpuesto> TasaDeducible(const QString& idItem, clsDB& db);
};
