/*
 * Derives the totals in sequence from one pass over the lines, each figure using those set before
 * it. The prompt-payment discount stays out of the base and the tax, and comes off only in the
 * last figure.
 */
#include "lineas/TotalesVenta.h"

#include "lineas/clsRenglonFactura.h"

namespace {

QString TextoPorcentaje(const Monto& porcentaje) {
  return QStringLiteral("(") + QString::number(porcentaje.aEntero64()) + QStringLiteral("%) ");
}

}  // namespace

TotalesVenta TotalesVentaParaRepintar(const clsRenglonFactura& lineas, const Monto& descuentoGlobal,
                                      const Monto& alicuotaISLR, const Monto& retencionIVA) {
  const clsRenglonFactura::Sumas s = lineas.SumasParaRepintar();
  TotalesVenta t;
  t.TotalImporte = s.Importe;
  t.TotalDescuento = s.Descuento;
  t.TotalPrP = s.PrP;
  t.DescuentoGlobal = descuentoGlobal;
  t.DescuentoTotal = t.TotalDescuento + descuentoGlobal;
  t.BaseImponible = t.TotalImporte - t.DescuentoTotal;
  // For an amount of 100, line discounts of 10 and a document discount of 5, the base is 85 and
  // the tax at 0.16 is 13.60.
  t.Impuesto = descuentoGlobal.esCero()
                   ? s.Impuesto
                   : t.BaseImponible * lineas.IVARenglon().AlicuotaClase(0);
  t.RetencionISLR = t.BaseImponible * alicuotaISLR;
  t.RetencionIVA = retencionIVA;
  // Guards the divisions: without an amount the percentage texts stay empty.
  if (!t.TotalImporte.esCero()) {
    t.PorcentajeDescuento = (t.DescuentoTotal * 100) / t.TotalImporte;
    t.PorcentajePrP = (t.TotalPrP * 100) / t.TotalImporte;
    t.TextoPorcentajeDescuento = TextoPorcentaje(t.PorcentajeDescuento);
    t.TextoPorcentajePrP = TextoPorcentaje(t.PorcentajePrP);
  }
  t.Total = t.BaseImponible + t.Impuesto;
  t.NetoAPagar = t.Total - t.RetencionIVA - t.RetencionISLR;
  t.NetoMenosPrP = t.NetoAPagar - t.TotalPrP;
  return t;
}
