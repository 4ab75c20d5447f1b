#pragma once
#include <QString>

#include "restaurante/ComandaCocina.h"

// The printer of the kitchen areas. Until the restaurant module installs
// its own, nothing can be printed: a ticket stays unprinted and is sent
// again the next time.
class IImpresoraComandas {
 public:
  virtual ~IImpresoraComandas() = default;

  static QString NoDisponible();

  // Prints one ticket at its area's printer; false with the reason.
  virtual bool Imprimir(const ComandaCocina& comanda, QString& razon);
};
