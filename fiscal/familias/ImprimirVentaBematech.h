#pragma once
#include "familias/RutinaVentaFamilia.h"

// Prints one sale or credit note on a Bematech printer: a sale of total
// zero is not printed at all, the header carries the order number, and the
// rounding of a single-rate sale is worked out from the printer's grand
// total.
class ImprimirVentaBematech : public RutinaVentaFamilia {
 public:
  using RutinaVentaFamilia::RutinaVentaFamilia;
  ResultadoImpresionFiscal Imprimir(const PedidoImpresionFiscal& pedido) override;

  // False (with the log's two lines and FacturaSkipped) when the sale's
  // total is zero within the currency's minimum: it must not be printed.
  bool OmitirVentaMontoCero(const EncabezadoVentaFiscal& e, const Monto& minimo, ResultadoImpresionFiscal& r);
  // Base and tax of a grand total at one rate, rounded to the currency's
  // decimals; negated for a credit note. Exempt: the whole is exempt.
  static RedondeoTasaFiscal RedondeoCalculado(const Monto& granTotal, const TasaImpuesto& tasa, bool exento,
                                              bool esDevolucion, qint32 decimales);
};
