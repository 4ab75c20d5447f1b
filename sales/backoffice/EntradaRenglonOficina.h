#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "pos/EstadoEntradaPos.h"
#include "numeros/Monto.h"
#include "pos/CamposEntradaPos.h"

struct LineaVenta;

// The arithmetic of the office sales window's entry strip, apart from the
// boxes: what a key or the validation of the quantity, price and discount
// boxes does to the text, to the line being entered and to its marks. The
// window applies the result to its boxes (text, beep, focus kept, message).
//
// Amounts on the lines are without tax. A "+" typed after a number in the
// price box is a price with tax, taken off at the line's own rate (none for
// an exempt line) and kept with the precision of the line's price list.
// In the discount box "%" or "+" make the number a percentage of the unit
// price; a plain amount is a discount on the price with tax, converted at
// the line's own rate as well. A negative quantity or price makes a
// negative line: only a user with the right to it (or to returns) may
// enter one, whatever way the text reached the box.
class EntradaRenglonOficina {
 public:
  using Resultado = CamposEntradaPos::Resultado;
  using RedondeoLista = CamposEntradaPos::RedondeoLista;

  // The sale's currency view the boxes follow.
  struct Divisa {
    // The sale is quoted in the local and a foreign currency.
    bool CotizarEnDivisa = false;
    // The header's display mode: 0 local amounts, 1 foreign ones.
    qint32 ModoMostrarDivisa = 0;
    Monto FactorDeCambio;
  };

  // Leaving the quantity box: text that is not a quantity of the line's
  // mode is refused and becomes "1"; a negative one without the right is
  // refused; a typed 0 becomes 1. On a line of the sale being returned
  // (devuelta) the quantity typed is the quantity returned: it takes the
  // return's sign, typed with it or not.
  static Resultado ValidarCantidad(const QString& texto, bool decimales, bool permisoNegativo, EstadoEntradaPos& estado,
                                   LineaVenta& linea, bool devuelta = false);

  // "+" after a number in the price box (local display only): the price
  // with tax becomes the unit price without tax at `alicuota`, rounded by
  // the price list and kept at its precision; the box shows it in the mask.
  static Resultado PrecioConImpuesto(const QString& texto, const Monto& alicuota, const RedondeoLista& redondeo,
                                     const QString& mascara, const Divisa& divisa, bool permisoNegativo,
                                     EstadoEntradaPos& estado, LineaVenta& linea);
  // Leaving the price box: when it was typed in, the amount becomes the
  // unit price in the currency the box shows (the other one follows by the
  // factor).
  static Resultado ValidarPrecio(const QString& texto, const QString& mascara, const Divisa& divisa,
                                 bool permisoNegativo, EstadoEntradaPos& estado, LineaVenta& linea);

  // "%" or "+" after a number in the discount box: that percentage (0 to
  // 99; anything else is 0) of the unit price is the discount per unit.
  static Resultado DescuentoPorcentaje(const QString& texto, const QString& mascara, EstadoEntradaPos& estado,
                                       LineaVenta& linea);
  // Leaving the discount box: when typed in (and not in the currency
  // view), a plain amount is a discount on the price with tax converted at
  // the line's `alicuota`, never more than the price nor below 0.
  static Resultado ValidarDescuento(const QString& texto, const Monto& alicuota, const QString& mascara,
                                    const Divisa& divisa, EstadoEntradaPos& estado, LineaVenta& linea);

  // The line's gross and discount from its unit figures and quantity; the
  // amount the strip shows.
  static Monto RecalcularImporte(LineaVenta& linea) { return CamposEntradaPos::RecalcularImporte(linea); }

  // The text of a refused negative line.
  static QString TextoNegativoNoPermitido();
};
