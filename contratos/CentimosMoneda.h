#pragma once
#include "numeros/Monto.h"

// The company currency's cents, as every floor rounds a tax to them, and
// what a fiscal printer changed on a document's tax. A sale's tax row keeps
// its class's exact tax and, as its rounding, what takes that tax to the
// one printed: the class's own cents, always part of the tax as charged,
// and what a fiscal printer added or took off, if one printed it. Only that
// second part is the printer's.
class CentimosMoneda {
 public:
  // The company currency's decimals (0 to 4); 2 before the currency is read.
  static int Decimales();

  // An amount rounded half to even to the decimals (kept when it would not fit).
  static Monto Redondear(const Monto& monto, int decimales);

  // The printer's rounding of one tax row: its tax with its rounding
  // against the exact tax rounded to the cents. Zero when no printer
  // changed it.
  static Monto RedondeoImpresora(const Monto& impuesto, const Monto& redImpuesto, int decimales) {
    return impuesto + redImpuesto - Redondear(impuesto, decimales);
  }
};
