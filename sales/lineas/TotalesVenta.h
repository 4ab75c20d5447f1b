#pragma once
#include <QString>

#include "numeros/Monto.h"

class clsRenglonFactura;

// The figures a selling window paints in its totals area, from the lines in
// memory only: no query runs, so it can follow every change of a line.
struct TotalesVenta {
  Monto TotalImporte;
  Monto TotalDescuento;
  Monto TotalPrP;
  Monto DescuentoGlobal;
  Monto DescuentoTotal;
  Monto BaseImponible;
  Monto Impuesto;
  Monto RetencionISLR;
  Monto RetencionIVA;
  Monto PorcentajeDescuento;
  Monto PorcentajePrP;
  QString TextoPorcentajeDescuento;
  QString TextoPorcentajePrP;
  Monto Total;
  Monto NetoAPagar;
  Monto NetoMenosPrP;
};

// With a document discount the tax is the base times the general rate;
// without one, the lines' own taxes. alicuotaISLR is the header's income-tax
// withholding rate (a fraction), retencionIVA the withheld tax.
TotalesVenta TotalesVentaParaRepintar(const clsRenglonFactura& lineas, const Monto& descuentoGlobal,
                                      const Monto& alicuotaISLR, const Monto& retencionIVA);
