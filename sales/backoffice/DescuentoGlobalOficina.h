#pragma once
#include <optional>

#include "numeros/Monto.h"

// The discount on the total of an office sale whose lines carry one tax at
// one rate. It comes off what the lines amount to after their own
// discounts, which it keeps. In the local currency the amount typed is the
// discount, as the totals show it (before tax), and a percentage is a part
// of what it applies to; the amount offered is the discount the sale has.
// In the foreign currency (the document shown in it) amounts are typed in
// that currency and stored converted at the exchange factor.
class DescuentoGlobalOficina {
 public:
  struct Venta {
    // The document's discount (local currency, before tax).
    Monto descuentoGlobal;
    // The lines' amount and their own discounts (local currency).
    Monto importe, descuentosLineas;
    // The document is shown in the foreign currency (ModoMostrarDivisa 1),
    // and the factor of that currency.
    bool enDivisa = false;
    Monto factorCambio;
  };

  // What the discount applies to, as the question takes it: in the local
  // currency the lines' amount less their own discounts.
  static Monto Base(const Venta& v);
  // The amount the discount question offers.
  static Monto Ofrecido(const Venta& v);
  // The document discount to store for the amount accepted; none when it
  // cannot be converted (a zero factor, an overflow).
  static std::optional<Monto> DescuentoDocumento(const Venta& v, const Monto& aceptado);
};
