#pragma once
#include "numeros/Monto.h"

// The document totals a sale hands its lines in note mode, in place of
// lines: the exempt amount and the taxable bases of the three rate classes.
struct TotalesNotaVenta {
  Monto Exento;
  Monto BIGeneral;
  Monto BIReducida;
  Monto BIAdicional;
  // The document's tax, as the tax engine totals it.
  Monto Impuesto;
};
