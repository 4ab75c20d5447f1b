#pragma once
#include <optional>

#include "devolucion/RestoDevolucionVenta.h"
#include "lineas/TotalesVenta.h"
#include "numeros/Monto.h"
#include "encabezado/RetencionISLRVenta.h"

class clsRenglonFactura;
struct EncabezadoVenta;

// The totals of a sale as the window shows them and as the save stores
// them: one computation for both, so what the customer sees is what is
// written. The tax is kept per tax class: each class's tax (the sum of its
// lines' taxes, or with a document discount its share of the base times
// its rate, as the tax engine totals the stored document) is rounded once
// to the currency's decimals, and the document's tax is the sum of those;
// the total is the base in cents plus that tax. The income-tax withholding is the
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

  // An amount in the company currency's smallest unit (its decimals once
  // the currency is loaded, cents before), half to even.
  static Monto EnCentimos(const Monto& monto);

  // The document discount as the sale takes it: in the currency's cents,
  // the cent nearest to the amount asked that leaves the sale's total
  // (rounded as it is charged) where the amount asked leaves it. So the
  // discount stored is the one the tax was computed on, and a sale read
  // back totals what was charged.
  static Monto DescuentoEnCentimos(const clsRenglonFactura& lineas, const Monto& descuento);

  // The header's money as it is stored: sub-total, both discounts and the
  // total in the currency's cents, the total the amount charged; the tax
  // is what makes the parts add up to it (sub-total less discounts plus
  // tax is the total, to the cent).
  static void RedondearEncabezado(EncabezadoVenta& e);

  // The totals in the currency's cents as the header stores them: the
  // sub-total, the net after the lines' discounts and the total each
  // rounded once from the exact figures, the lines' discounts what the
  // sub-total keeps over that net, the base that net less the document's
  // discount and the tax what the rounded total leaves over that base. The windows show these, so
  // the tax on screen is the one the rows and the printed invoice carry.
  static TotalesVenta Redondeados(const TotalesVenta& t);

  // The part of a document discount that falls on the lines a return
  // gives back: the sale's discount in the proportion of the lines' net
  // amount now (negative on a return) to the sale's, in cents as above.
  static Monto ParteDescuento(const clsRenglonFactura& lineas, const Monto& descuentoVenta, const Monto& netoVenta);

  // A return's totals (negative) held to the money its sale has left
  // (`resto`, positive): the return that takes the last of the sale
  // refunds exactly what is left, to the cent; any other computes as its
  // lines give but never refunds more tax or more in all than is left.
  static void AjustarAlResto(TotalesVenta& t, const RestoDevolucionVenta::Montos& resto, bool ultima);
  // The same for a return's share `parte` of the sale's document discount.
  static Monto DescuentoAlResto(const Monto& parte, const Monto& restoDescuento, bool ultima);

  // The lines' amount less their own discounts.
  static Monto NetoLineas(const clsRenglonFactura& lineas);
};
