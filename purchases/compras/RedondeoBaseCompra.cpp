/*
 * Keeps printed minus computed base up to 0.04 either way: 100.03 against 100.00 gives 0.03,
 * 100.05 nothing.
 */
#include "compras/RedondeoBaseCompra.h"

Monto RedondeoBaseCompra::limite() { return Monto::desdeDiezmilesimas(400); }

std::optional<Monto> RedondeoBaseCompra::aceptar(const Monto& calculada, const Monto& impresa) {
  const Monto d = impresa - calculada;
  const Monto absoluta = d < Monto() ? -d : d;
  if (absoluta > limite()) return std::nullopt;
  return d;
}
