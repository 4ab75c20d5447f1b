#include "backoffice/DescuentoGlobalOficina.h"

Monto DescuentoGlobalOficina::Ofrecido(const Venta& v) {
  if (v.enDivisa) {
    if (v.factorCambio.esCero()) return v.descuentoGlobal;
    return v.descuentoGlobal.dividir(v.factorCambio).value_or(v.descuentoGlobal);
  }
  const Monto base = v.descuentoGlobal + v.descuentosLineas;
  if (!ConImpuesto(v) || base.esCero()) return base;
  return v.alicuota.conImpuesto(base).value_or(base);
}

std::optional<Monto> DescuentoGlobalOficina::DescuentoDocumento(const Venta& v, const Monto& aceptado,
                                                                bool esPorcentaje) {
  if (v.enDivisa) {
    if (v.factorCambio.esCero()) return std::nullopt;
    return aceptado.multiplicar(v.factorCambio);
  }
  if (aceptado.esCero() || esPorcentaje || !ConImpuesto(v)) return aceptado;
  return v.alicuota.sinImpuesto(aceptado);
}
