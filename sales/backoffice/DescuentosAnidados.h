#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

#include "numeros/Monto.h"

// Up to four percentage discounts applied one after the other to a line's
// unit price: each takes its share of what the previous ones left. A
// percentage is 0 to 100; a negative one would be a surcharge and is
// refused like one above 100.
class DescuentosAnidados {
 public:
  static constexpr int kCantidad = 4;

  // The percentage in a box is acceptable (0 to 100 inclusive); otherwise
  // the message that keeps the focus in it.
  static std::optional<QString> ValidarPorcentaje(const Monto& porcentaje);

  // The fraction of a percentage (10 -> 0.1).
  static Monto Factor(const Monto& porcentaje);
  // The combined fraction: 1 minus the product of (1 - factor).
  static Monto Calcular(const std::array<Monto, kCantidad>& factores);
  // The new unit discount of a line: from the unit price (quitarPrevios)
  // or from the price less its current discount, the factors taken in
  // turn; the result never exceeds the price.
  static Monto DescuentoUnitario(const Monto& precioUnitario, const Monto& descuentoActual,
                                 const std::array<Monto, kCantidad>& factores, bool quitarPrevios);
};
