#pragma once
#include "numeros/Monto.h"

// The answer of the discount prompt of one line.
struct DescuentoPedido {
  // An amount of discount on the unit price: without tax, or with tax when
  // EsConImpuesto (the tax-inclusive price less the final price typed).
  Monto Valor;
  // The user typed a percentage; Valor already is that share of the price.
  bool EsPorcentaje = false;
  bool EsConImpuesto = false;
};
