/*
 * Reduces a price by a chain of percentages, each taken from what the previous one left. Callers
 * turn each percentage into a fraction with Factor; an unused place in the array must be 0 to have
 * no effect.
 */
#include "backoffice/DescuentosAnidados.h"

#include "formato/FormatoValores.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr int kMontoMenorOIgual = 35720;  // "Monto debe ser menor o igual a "
constexpr int kMontoMayorOIgual = 64301;  // "Monto debe ser mayor o igual a "

QString texto(int id, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}
}  // namespace

std::optional<QString> DescuentosAnidados::ValidarPorcentaje(const Monto& porcentaje) {
  const QString mascara = QStringLiteral("#,##0.00");
  if (porcentaje > Monto(100))
    return texto(kMontoMenorOIgual, "Monto debe ser menor o igual a ") + FormatoValores::formatear(Monto(100), mascara);
  if (porcentaje.esNegativo())
    return texto(kMontoMayorOIgual, "Monto debe ser mayor o igual a ") + FormatoValores::formatear(Monto(), mascara);
  return std::nullopt;
}

Monto DescuentosAnidados::Factor(const Monto& porcentaje) { return porcentaje / 100; }

Monto DescuentosAnidados::Calcular(const std::array<Monto, kCantidad>& factores) {
  // On a large base so the four-decimal products keep their precision.
  const Monto base(1000000);
  // With factors 0.1 and 0.2 the base goes 1000000, 900000, 720000, which gives 0.28 and not 0.3.
  Monto x = base;
  for (const Monto& f : factores) x = x - x * f;
  return (base - x) / base;
}

Monto DescuentosAnidados::DescuentoUnitario(const Monto& precioUnitario, const Monto& descuentoActual,
                                            const std::array<Monto, kCantidad>& factores, bool quitarPrevios) {
  Monto x = quitarPrevios ? precioUnitario : precioUnitario - descuentoActual;
  for (const Monto& f : factores) x = x - x * f;
  // Measured from the full price, so a kept discount is included: price 100, current discount 10
  // and one factor of 0.1 leave 81, a discount of 19.
  Monto d = precioUnitario - x;
  if (d > precioUnitario) d = precioUnitario;
  return d;
}
