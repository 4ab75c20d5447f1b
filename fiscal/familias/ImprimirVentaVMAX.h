#pragma once
#include "familias/RutinaVentaFamilia.h"

// Prints one sale or credit note on a VMAX printer: the last Z when the
// document opens, a credit-note counter of its own, and, having no per-rate
// figures, a rounding of zero for a single-rate sale.
class ImprimirVentaVMAX : public RutinaVentaFamilia {
 public:
  using RutinaVentaFamilia::RutinaVentaFamilia;
  ResultadoImpresionFiscal Imprimir(const PedidoImpresionFiscal& pedido) override;
};
