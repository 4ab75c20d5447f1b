#pragma once
#include <array>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// What a printer of the Epson family printed for each of its three rates.
struct TotalTasaImpresora {
  Monto BaseImponible;
  TasaImpuesto Alicuota;
  Monto Impuesto;
};

// Epson-family drivers: the figures of the document just closed, read back
// from the printer. False when the printer could not give them.
class ITotalesTasasImpresora {
 public:
  virtual ~ITotalesTasasImpresora() = default;
  virtual bool TotalesObtenidosOK(Monto& Exento, std::array<TotalTasaImpresora, 3>& Tasas) = 0;
};
