#pragma once
#include "familias/RutinaVentaFamilia.h"

// Prints one sale, or a return as a credit note, on a printer of the Epson
// / PnP / Hasar family: counters and date when the document opens, the
// printer's figures per rate for the tax rounding, the credit-note counter
// of its own.
class ImprimirVentaEPSON : public RutinaVentaFamilia {
 public:
  using RutinaVentaFamilia::RutinaVentaFamilia;
  ResultadoImpresionFiscal Imprimir(const PedidoImpresionFiscal& pedido) override;
};
