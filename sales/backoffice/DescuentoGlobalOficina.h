#pragma once
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The discount on a whole office sale whose lines carry one tax at one
// rate. One rule, whether or not the lines had discounts of their own
// (those are merged into the document's discount): in the local currency a
// typed amount is what comes off the total with tax, so on a taxed sale it
// is stored without its tax, and the amount offered is the discount with
// its tax, so that accepting the offer keeps the discount as it was; a
// percentage is already an amount of the base and is stored as given. In
// the foreign currency (the document shown in it) amounts are typed in that
// currency, before tax, and stored converted at the exchange factor.
class DescuentoGlobalOficina {
 public:
  struct Venta {
    // The document's discount and the lines' own discounts (local currency,
    // before tax).
    Monto descuentoGlobal;
    Monto descuentosLineas;
    // The one tax of the lines (a fraction) and whether it is an exemption.
    TasaImpuesto alicuota;
    bool exento = false;
    // The document is shown in the foreign currency (ModoMostrarDivisa 1),
    // and the factor of that currency.
    bool enDivisa = false;
    Monto factorCambio;
  };

  // The lines' own discounts are removed (merged into the document's) when
  // the discount is typed in the local currency.
  static bool QuitaDescuentosLineas(const Venta& v) { return !v.enDivisa && !v.descuentosLineas.esCero(); }
  // The amount the discount question offers.
  static Monto Ofrecido(const Venta& v);
  // The document discount to store for the amount accepted; none when it
  // cannot be converted (a zero factor, an overflow).
  static std::optional<Monto> DescuentoDocumento(const Venta& v, const Monto& aceptado, bool esPorcentaje);

 private:
  static bool ConImpuesto(const Venta& v) { return !v.exento && !v.alicuota.esCero(); }
};
