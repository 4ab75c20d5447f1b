/*
 * Works out an income-tax withholding in exact decimal steps, giving up with no value as soon as
 * one of them cannot be represented. Calcular goes from base to subtrahend to minimum payment to
 * withholding, each needing the ones before; Negado then turns a finished result into that of a
 * return.
 */
#include "taxes/CalculoRetencionISLR.h"

namespace {

// The law's factor for the subtrahend of natural, resident payees.
const Monto kFactorSustraendo = Monto::desdeDiezmilesimas(833334);

}  // namespace

std::optional<CalculoRetencionISLR::Resultado> CalculoRetencionISLR::Calcular(const Monto& montoSujeto,
                                                                               const Concepto& concepto,
                                                                               qint32 persona, qint32 domicilio,
                                                                               const Monto& unidadTributaria) {
  Resultado r;
  const auto base = concepto.porcentajeBase.aplicar(montoSujeto);
  if (!base) return std::nullopt;
  r.base = *base;
  if (persona == kPersonaNatural && domicilio == kResidente) {
    const auto ut = concepto.porcentajeRetencion.aplicar(unidadTributaria);
    // With a tax unit of 9 and a rate of 3 %, 0.27 x 83.3334 gives about 22.50.
    const auto s = ut ? ut->multiplicar(kFactorSustraendo) : std::nullopt;
    if (!s) return std::nullopt;
    r.sustraendo = *s;
  }
  // A zero rate must not reach the division. sinImpuesto divides by one plus its rate, so it is
  // handed the rate less 1: 3 % goes in as -97 % and the divisor is 0.03, making the minimum 22.50
  // / 0.03 = 750.
  if (r.sustraendo > Monto() && !concepto.porcentajeRetencion.esCero() &&
      concepto.porcentajeRetencion > TasaImpuesto()) {
    // subtrahend / rate, half to even to four decimals.
    const auto minimo = TasaImpuesto::desdeCienMillonesimas(concepto.porcentajeRetencion.cienMillonesimas() -
                                                            TasaImpuesto::kEscala)
                            .sinImpuesto(r.sustraendo);
    if (!minimo) return std::nullopt;
    r.montoMinimo = *minimo;
  }
  const auto bruto = concepto.porcentajeRetencion.aplicar(r.base);
  const auto neto = bruto ? bruto->restar(r.sustraendo) : std::nullopt;
  if (!neto) return std::nullopt;
  r.retencionNegativa = *neto < Monto();
  // Strictly greater: a base of exactly 750 withholds nothing, while 1000 withholds 30 - 22.50 =
  // 7.50.
  r.aplica = r.base > r.montoMinimo;
  r.retencion = r.aplica ? *neto : Monto();
  return r;
}

// The minimum and both flags stay as calculated. Calculate with the positive amount and negate
// afterwards: a negative base would never exceed the minimum.
CalculoRetencionISLR::Resultado CalculoRetencionISLR::Negado(const Resultado& r) {
  Resultado n = r;
  n.base = -r.base;
  n.retencion = -r.retencion;
  n.sustraendo = -r.sustraendo;
  return n;
}
