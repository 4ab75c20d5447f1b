#pragma once
#include <QString>

#include "numeros/Monto.h"

class clsRecordset;

// What fiscal printers changed on the sales' taxes, read from their tax
// rows one by one and worked out in fixed point (never in the statement:
// an engine without decimal arithmetic would round in floating point). A
// row's tax rounding also holds the class's own cents, which are part of
// the tax as every document charged it; only the rest, and a rounding of
// the base or of the exempt amount, is the printer's.
class RedondeosImpresoraFiscal {
 public:
  // The columns of the tax rows (alias VI) the rule reads.
  static QString Columnas();
  // The rows that carry any rounding at all; a printer's is among them.
  static QString ConAlgunRedondeo();

  struct Suma {
    Monto impuesto;  // on the taxes
    Monto total;     // on the grand totals: the taxes', the bases' and the exempt amounts'
    bool alguno = false;
  };
  // The printer's roundings of the rows from the current one on. With
  // hastaElPrimero the reading stops at the first row that has one.
  static Suma Sumar(clsRecordset& rs, bool hastaElPrimero = false);
};
