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
};
