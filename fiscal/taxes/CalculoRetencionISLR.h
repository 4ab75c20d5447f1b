#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The income-tax withholding of an amount under one withholding concept:
// the base is a fraction of the amount, the withholding the base times the
// concept's rate less the subtrahend, and nothing is withheld from a base
// that does not exceed the minimum payment. A natural, resident payee
// (person and residence 0) has a subtrahend of the tax unit times the rate
// times 83.3334, and the minimum payment that subtrahend over the rate.
class CalculoRetencionISLR {
 public:
  struct Concepto {
    TasaImpuesto porcentajeBase = TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);  // 1 = 100 %
    TasaImpuesto porcentajeRetencion;
  };
  struct Resultado {
    Monto base;
    Monto sustraendo;
    Monto montoMinimo;
    Monto retencion;
    bool aplica = false;            // the base exceeds the minimum payment
    bool retencionNegativa = false;  // base x rate - subtrahend came out below 0
  };

  static constexpr qint32 kPersonaNatural = 0;
  static constexpr qint32 kResidente = 0;

  // No value when a figure overflows.
  static std::optional<Resultado> Calcular(const Monto& montoSujeto, const Concepto& concepto, qint32 persona,
                                           qint32 domicilio, const Monto& unidadTributaria);

  // A return withholds negative amounts: base, withholding and subtrahend change sign.
  static Resultado Negado(const Resultado& r);
};
