#pragma once
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// What the printer made of one tax rate of a closed document: the base,
// exempt amount and tax it printed. The controller stores it as the
// rounding of the document's tax row of that rate, on its own thread (the
// printing routine never touches the database).
struct RedondeoTasaFiscal {
  TasaImpuesto Alicuota;
  Monto BaseImponible;
  Monto Exento;
  Monto Impuesto;
};
