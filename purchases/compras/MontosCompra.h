#pragma once

#include <array>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The amounts of the purchase shown in the purchase window: per rate class
// (0 general, 1 reduced, 2 additional) the base, rate, tax, withheld VAT and
// the base rounding printed on the supplier's document, plus the exempt
// amount, the general total and its discount. A new record is all zero.
struct MontosCompra {
  static constexpr int kClases = 3;

  bool ExentoTecleado = false;
  Monto ExentoDeCompra;
  std::array<bool, kClases> BaseTecleada{};
  std::array<bool, kClases> ImpuestoTecleado{};
  std::array<Monto, kClases> BaseDeClase{};
  std::array<TasaImpuesto, kClases> AlicuotaDeClase{};
  std::array<Monto, kClases> RetenidoDeClase{};
  std::array<Monto, kClases> ImpuestoDeClase{};
  std::array<Monto, kClases> RedondeoDeClase{};
  Monto TotalDeCompra;
  Monto DescuentoDeCompra;
};
