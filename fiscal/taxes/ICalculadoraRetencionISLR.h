#pragma once
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"
#include "taxes/typeRetencionISLR.h"

// What the income-tax withholding calculator is asked for: the amount open
// to withholding, the payee's kind and domicile it starts with, and whether
// the user is asked for the amount subject first.
struct PedidoRetencionISLR {
  Monto montoSujeto;
  qint32 persona = 0;
  qint32 residencia = 0;
  bool pedirMontoInicial = false;
};

// The calculator in which the user picks the withholding concept of a
// payment. The window is installed by fiscal/ui; without it the calculator
// answers as cancelled, so an unattended run never waits for a person.
class ICalculadoraRetencionISLR {
 public:
  virtual ~ICalculadoraRetencionISLR() = default;
  // The withholding the user accepted (a concept chosen, a withholding that
  // is not negative): concept, kind, domicile, rates, codes, base,
  // subtrahend and amount withheld. None when cancelled.
  virtual std::optional<typeRetencionISLR> Calcular(const PedidoRetencionISLR& /*pedido*/) { return std::nullopt; }
};
