#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "numeros/Monto.h"

struct LineaVenta;
struct EstadoEntradaPos;
class IImpuestoLineas;

// The arithmetic of the keyboard sale window's entry row, apart from the
// boxes: what a key or a validation of the quantity, price and discount
// boxes does to the text, to the current line and to the entry state. The
// window applies the result to its boxes (text, beep, focus kept).
//
// Amounts on the lines are without tax. A "%" or "+" typed after a number
// in the price box is a price with tax, turned into the price without tax
// with 1 + the rate of the line's own tax class (none for an exempt line);
// in the discount box it is a percentage of the unit price. A plain amount
// typed in the discount box is a discount on the price with tax, turned
// into the discount without tax at the line's own rate as well.
class CamposEntradaPos {
 public:
  // What the window does with its box after a key or a validation.
  struct Resultado {
    // The key or the value was refused.
    bool Pitido = false;
    // The box keeps the focus.
    bool Cancelar = false;
    // The text the box shows instead, with its whole text selected.
    std::optional<QString> Texto;
    // The value was taken into the line.
    bool Aplicado = false;
    // What the amount check says on the box when it refuses.
    QString Mensaje;
  };

  // The price list's rounding of a price (by the list's precision).
  using RedondeoLista = std::function<Monto(const QString& idLista, const Monto& precio)>;

  // The key that marks a number as a percentage or a price with tax.
  static bool EsSignoPorcentaje(int tecla) { return tecla == '%' || tecla == '+'; }

  // Up (arriba) or Down in the quantity box: the next whole quantity. Down
  // never goes below 1 (a beep at 1); text that is not a number steps as
  // if it were 1 going down and 0 going up.
  static qint32 PasoCantidad(const QString& texto, bool arriba, bool& pitido);

  // Leaving the quantity box: text that is not a number is refused and
  // becomes "1"; a typed 0 becomes 1; a negative quantity is refused with
  // its message unless permitirNegativo (the negative-line right); the
  // line's quantity is the whole number (halves to even) and its amounts
  // follow.
  static Resultado ValidarCantidad(const QString& texto, bool permitirNegativo, EstadoEntradaPos& estado,
                                   LineaVenta& linea);
  static QString TextoNegativoNoPermitido();

  // The rate a typed amount with tax is taken off at: the rate of the
  // line's tax class in the document's tax rows, 0 for an exempt line.
  static Monto AlicuotaLinea(const LineaVenta& linea, const IImpuestoLineas& impuestos);

  // "%" or "+" after a number in the price box: the price with tax becomes
  // the line's unit price without tax at `alicuota`, rounded by the price
  // list, shown in the mask; then the box's validation (below) runs.
  // Refused without the right to change prices, or on text that is not a
  // number (nothing changes).
  static Resultado PrecioConImpuesto(const QString& texto, bool permitirCambiarPrecio, const Monto& alicuota,
                                     const RedondeoLista& redondeo, const QString& mascara,
                                     EstadoEntradaPos& estado, LineaVenta& linea);
  // Leaving the price box: when it was typed in, the amount (to the box's
  // two decimals) becomes the unit price, marked as changed by hand.
  static Resultado ValidarPrecio(const QString& texto, const QString& mascara, EstadoEntradaPos& estado,
                                 LineaVenta& linea);

  // "%" or "+" after a number in the discount box: that percentage of the
  // unit price is the discount per unit, shown in the mask; then the box's
  // validation runs. A percentage outside 0 to 99 leaves the line without
  // discount, the box at 0 and refuses with the range in its message.
  static constexpr qint32 kPorcentajeMaximoDescuento = 99;
  static Resultado DescuentoPorcentaje(const QString& texto, const Monto& alicuota, const QString& mascara,
                                       EstadoEntradaPos& estado, LineaVenta& linea);
  // Leaving the discount box: when it was typed in, a plain amount is a
  // discount on the price with tax, converted at `alicuota`; an amount
  // below 0 or above the price with tax is refused (the line keeps its
  // discount) with the limit in its message. A value from a percentage is
  // kept as it is.
  static Resultado ValidarDescuento(const QString& texto, const Monto& alicuota, const QString& mascara,
                                    EstadoEntradaPos& estado, LineaVenta& linea);
  static QString TextoPorcentajeFueraDeRango();
  static QString TextoDescuentoMaximo(const Monto& limite, const QString& mascara);
  static QString TextoDescuentoMinimo(const QString& mascara);

  // The line's gross and discount from its unit figures and quantity; the
  // amount the row shows (gross less discount).
  static Monto RecalcularImporte(LineaVenta& linea);

  // The department's fixed quantity (maximo, 0 for none) keeps the sign of
  // the typed one; a weighed line keeps its own.
  static Monto CantidadDepartamento(const Monto& cantidad, qint32 maximo, bool pesado);

  // The line and piece counter of the totals panel: "R:3 / P:7".
  static QString Contador(qint32 renglones, const Monto& piezas);
};
