#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// The arithmetic of prices (the money module's price calculation): a price
// from a cost and a margin, rounding to a multiple, truncating decimals and
// bringing a fraction into 0..1. Margins and rates are fractions held as
// amounts (0.30 is 30 %). Nothing here keeps state; an amount that leaves
// the money range raises std::overflow_error to the caller.
class CalculoPrecio {
 public:
  // How a margin applies.
  static constexpr qint32 kSobreCosto = 0;
  static constexpr qint32 kSobrePrecioFinal = 1;

  // The price without tax (also left in neto) and with tax (bruto) for the
  // margin over the cost. Over the final price a margin of 1 or more is
  // capped at 0.99, and the caller sees the cap in margen. Rounding always
  // acts on the price with tax and the net price is derived back from it.
  // Another mode leaves the price it would compute as the caller passed it.
  // alicuota is the rate of the item's tax class; an exempt item has none.
  static Monto CalcularPrecio(Monto& margen, const Monto& costo, Monto& neto, Monto& bruto, qint32 modoCalculo,
                              bool incluirImpuesto, const Monto& redondearA, bool exento, const Monto& alicuota);
  // The same with the rate of the tax class as the tax reader gives it.
  static Monto CalcularPrecio(Monto& margen, const Monto& costo, Monto& neto, Monto& bruto, qint32 modoCalculo,
                              bool incluirImpuesto, const Monto& redondearA, bool exento, qint32 claseI, clsDB& db);

  // Rounds monto to a multiple of |paso|: up (paso 0 or positive) to the
  // least multiple not below it, down (paso negative) to the greatest one
  // not above it. A step below 1 in absolute value leaves the amount alone.
  static void RedondearAMultiplo(Monto& monto, const Monto& paso);

  // The amount cut (toward zero) to the given decimals; 4 or more keep it, a
  // negative count cuts whole tens, hundreds...
  static Monto TruncarDecimales(const Monto& monto, qint16 decimales);

  // A negative value becomes its opposite; then anything above 1 becomes 1.
  static void NormalizarFraccion(Monto& valor);
};
