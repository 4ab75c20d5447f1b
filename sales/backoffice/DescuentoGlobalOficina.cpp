/*
 * Moves a sale's global discount between the shown and the local currency: at a factor of 40, a
 * stored 200 is offered as 5, and an accepted 5 is stored as 200.
 */
#include "backoffice/DescuentoGlobalOficina.h"

Monto DescuentoGlobalOficina::Base(const Venta& v) {
  return v.enDivisa ? v.importe : v.importe - v.descuentosLineas;
}

Monto DescuentoGlobalOficina::Ofrecido(const Venta& v) {
  if (!v.enDivisa) return v.descuentoGlobal;
  if (v.factorCambio.esCero()) return v.descuentoGlobal;
  return v.descuentoGlobal.dividir(v.factorCambio).value_or(v.descuentoGlobal);
}

std::optional<Monto> DescuentoGlobalOficina::DescuentoDocumento(const Venta& v, const Monto& aceptado) {
  if (!v.enDivisa) return aceptado;
  if (v.factorCambio.esCero()) return std::nullopt;
  return aceptado.multiplicar(v.factorCambio);
}
