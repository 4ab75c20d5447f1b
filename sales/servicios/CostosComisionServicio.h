#pragma once
#include "numeros/Monto.h"

// The unit cost the commission engine gives a service line, by tax rate.
struct CostosComisionServicio {
  Monto Exento;
  Monto General;
  Monto Adicional;
  Monto Reducido;

  Monto Total() const { return Exento + General + Adicional + Reducido; }
};
