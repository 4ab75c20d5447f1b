#pragma once
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The money of a goods document: the lines' amount after their discounts,
// the two extra charges (taxable, such as freight, and non-taxable), one
// discount on the whole document, and what results from them. Calcular is
// the only place those figures are worked out, for the window's totals and
// for the header handed to the posting alike.
struct TotalesDocumentoMercancia {
  // The single tax every real line of the document carries, when there is
  // one: its rate, and whether the lines are all exempt of it.
  struct ImpuestoUnico {
    TasaImpuesto Alicuota;
    bool Exento = false;
  };

  struct Entradas {
    // Sum of the lines' amounts after their own discounts.
    Monto SubTotal;
    // Sum of the lines' taxes.
    Monto ImpuestoRenglones;
    Monto CargosImponibles;
    Monto CargosNoImponibles;
    // The tax of the taxable charges.
    Monto ImpuestoCargos;
    // The discount on the whole document; zero or less is none.
    Monto OtroDescuento;
    std::optional<ImpuestoUnico> Unico;
    // The lines' taxes by their rate (exempt lines left out) and the rate
    // of the taxable charges: with them, and `Decimales` of 0 or more, each
    // rate's tax is rounded once to those decimals and the document's tax
    // is the sum of those, as a purchase made from the document books it.
    std::vector<std::pair<Monto, Monto>> ImpuestoPorTasa;
    Monto TasaCargos;
    int Decimales = -1;
  };

  Monto SubTotal;
  Monto Cargos;
  // The discount that applies: OtroDescuento on a document with a single
  // tax (never more than the subtotal), else 0.
  Monto DescuentoEfectivo;
  Monto Neto;
  Monto Impuesto;
  Monto Total;
  // A discount was asked on lines of more than one tax (or of one tax with
  // exempt and taxed lines): it does not apply. The caller keeps what was
  // typed and says so (TextoDescuentoNoAplicable); such a document is not
  // posted until the discount or the lines change.
  bool DescuentoRechazado = false;

  // Why a discount on the total does not apply to the lines.
  static QString TextoDescuentoNoAplicable();

  // With a discount on a single tax the tax is (subtotal - discount) x the
  // rate, 0 when the lines are exempt; otherwise the lines' own taxes. The
  // charges' tax is added in both cases. Throws std::overflow_error when a
  // figure leaves the range of money.
  static TotalesDocumentoMercancia Calcular(const Entradas& e);

  // A discount typed with its tax included, without it: discount / (1 +
  // the single tax's rate), exact, halves to even; as typed when the lines
  // have no single tax or are exempt of it.
  static Monto DescuentoSinImpuesto(const Monto& descuento, const std::optional<ImpuestoUnico>& unico);
};
