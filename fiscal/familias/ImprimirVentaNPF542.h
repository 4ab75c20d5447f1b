#pragma once
#include "familias/RutinaVentaFamilia.h"

// Prints one sale or credit note on a printer of the NPF542 family: no
// counters read when the document opens, no per-rate figures, one counter
// for invoices and credit notes. The printer takes no document discount
// (its driver refuses a positive percentage).
class ImprimirVentaNPF542 : public RutinaVentaFamilia {
 public:
  using RutinaVentaFamilia::RutinaVentaFamilia;
  ResultadoImpresionFiscal Imprimir(const PedidoImpresionFiscal& pedido) override;
};
