#pragma once
#include <optional>
#include <vector>

#include "numeros/Monto.h"

class clsImpuesto;
struct ImpuestoDocumento;

// A document's tax as it is charged, printed and booked: each of its taxes
// (one per rate class) rounded once, on its own, to the currency's
// decimals, and the document's tax the sum of those. So what the invoice
// prints per class adds up to the document's tax, and no class carries a
// cent of another's rounding.
class ImpuestoEnCentimos {
 public:
  // The company currency's decimals (0 to 4); 2 before the currency is read.
  static int DecimalesMoneda();

  // An amount rounded half to even to the decimals (kept when it would not fit).
  static Monto Redondear(const Monto& monto, int decimales);

  // One tax of the document as totalled, to the currency's decimals.
  static Monto DeClase(const ImpuestoDocumento& i, int decimales);

  // The document's tax: the sum over its used taxes of their rounded taxes,
  // as the engine totalled them.
  static Monto DelDocumento(const clsImpuesto& motor, int decimales);

  // One used tax of a document as it is printed and stored: its base and
  // exempt amount to the cent, and its tax.
  struct Clase {
    const ImpuestoDocumento* fila = nullptr;
    Monto base, exento, impuesto;
  };
  // The used taxes of the document so: each base and exempt amount rounded
  // to the cent and, where the document's net (`neto`, in cents) differs
  // from their sum by their roundings (never more than a cent a figure),
  // the difference shared a cent a figure where it keeps every class its
  // base times its rate: first on a base whose class's tax it brings to
  // that base at its rate, then on an exempt amount (or a base at no
  // rate), then on the bases whose rounding left the most among those
  // whose tax at their rate still rounds to the class's tax; what none can
  // take goes on the largest class. A class's shares of a discount on the
  // total (`conDescuento`) are figures no line had: each is then taxed on
  // its base as printed, so every class is its own base times its rate;
  // without one a class is its lines' tax, rounded once.
  static std::vector<Clase> Clases(const clsImpuesto& motor, int decimales, bool conDescuento,
                                   const std::optional<Monto>& neto);
  static Monto Suma(const std::vector<Clase>& clases);

  // The rounding adjustment that brings a tax to its own cents.
  static Monto Ajuste(const Monto& impuesto, int decimales) { return Redondear(impuesto, decimales) - impuesto; }
};
