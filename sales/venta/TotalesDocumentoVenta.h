#pragma once
#include <optional>

#include "lineas/TotalesVenta.h"
#include "numeros/Monto.h"
#include "venta/RetencionISLRVenta.h"

class clsRenglonFactura;

// The totals of a sale as the window shows them and as the save stores
// them: one computation for both, so what the customer sees is what is
// written. Without a document discount the tax is the sum of the lines'
// taxes; with one the tax engine applies it the way it totals the stored
// document (fiscal/taxes clsImpuesto). The income-tax withholding is the
// rate of the header's withholding (a percentage) on the taxable base,
// less its subtrahend. In memory only: no query runs.
class TotalesDocumentoVenta {
 public:
  static TotalesVenta Calcular(const clsRenglonFactura& lineas, const Monto& descuentoGlobal,
                               const RetencionISLRVenta& islr, const Monto& retencionIVA);

  // The tax of the lines under a document discount, computed by the tax
  // engine; nothing when the figures overflow.
  static std::optional<Monto> ImpuestoConDescuento(const clsRenglonFactura& lineas, const Monto& descuentoGlobal);

  // The income-tax withholding of a base: 0 when none applies; a result
  // past zero (a subtrahend above the withheld amount) is 0.
  static Monto RetencionISLR(const Monto& base, const RetencionISLRVenta& islr);
};
