#pragma once
#include "numeros/Monto.h"

// What the Bematech driver offers beyond the contract: the price
// optimisation of its item command and the grand total of the document
// just closed. A driver without it is read through the contract's general
// total.
class IImpresoraBematech {
 public:
  virtual ~IImpresoraBematech() = default;
  virtual void OptimizarPrecio(bool valor) = 0;
  virtual bool Total_GranTotalOK() = 0;
  virtual Monto Total_Grantotal() = 0;
};
