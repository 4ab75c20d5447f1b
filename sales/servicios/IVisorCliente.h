#pragma once
#include <QString>

#include "numeros/Monto.h"

// The customer display as the sale lines use it: every line added or edited
// goes to it with the sale's running total. Without a display nothing is
// shown.
class IVisorCliente {
 public:
  virtual ~IVisorCliente() = default;
  virtual void EntradaItem(const QString& /*descripcion*/, const Monto& /*importe*/, const Monto& /*total*/,
                           const Monto& /*cantidad*/) {}
  // A point-of-sale entry of a given type: 3 shows "SU CAMBIO:" and the
  // change, 4 a payment form code and its amount.
  virtual void EntradaPOS(int /*tipo*/, const QString& /*texto*/, const Monto& /*monto*/, const Monto& /*total*/,
                          const Monto& /*cantidad*/) {}
};
