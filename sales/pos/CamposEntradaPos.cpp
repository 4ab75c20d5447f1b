/*
 * Turns what the cashier types in the quantity, price and discount boxes into figures on the
 * current LineaVenta. Each validator checks the text, returns early when its edit flag in
 * EstadoEntradaPos is off, and otherwise writes the line, refreshes its totals and clears the
 * flag. The two percent-key methods compute their value first, raise the edit flag and then run
 * the matching validator on the formatted text, so a key press and leaving the box end in the same
 * code. Nothing here touches a box: beep, focus, text and message travel back in Resultado.
 */
#include "pos/CamposEntradaPos.h"

#include <stdexcept>

#include "campos/ReglasCampos.h"
#include "comunes/DescuentosPosteo.h"
#include "formato/FormatoValores.h"
#include "lineas/IImpuestoLineas.h"
#include "lineas/LineaVenta.h"
#include "numeros/TasaImpuesto.h"
#include "pos/EstadoEntradaPos.h"
#include "texto/TablaCadenas.h"

namespace {

// The money boxes of the entry row hold two decimals: what the user sees is
// what the line takes.
constexpr int kDecimalesCaja = 2;

constexpr int kTextoNegativo = 64300;     // "No tiene permiso para introducir renglones negativos"
constexpr int kTextoMontoMaximo = 35720;  // "Monto debe ser menor o igual a "

// The string table comes first; the built-in Spanish text, read as UTF-8, stands in when the table
// gives an empty one, so a message is not blank for want of an entry.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// A refusal that only beeps: Cancelar stays false and Texto unset, so it neither holds the focus
// nor replaces the typed text.
CamposEntradaPos::Resultado Rechazo() {
  CamposEntradaPos::Resultado r;
  r.Pitido = true;
  return r;
}

// The amount check of the money boxes, with no limits.
std::optional<CamposEntradaPos::Resultado> ChequeoMonto(const QString& texto, const QString& mascara) {
  // An empty optional means the text passed and the caller goes on; a filled one is the finished
  // refusal, returned as it stands. Both validators call this before looking at their edit flag,
  // so text in an untouched box is checked too.
  const ReglasCampos::Resultado v = ReglasCampos::validarMonto(texto, false, Monto(), false, Monto(), mascara);
  if (!v.cancelar) return std::nullopt;
  CamposEntradaPos::Resultado r;
  r.Cancelar = true;
  r.Pitido = v.pitido;
  r.Mensaje = v.mensaje;
  r.Texto = v.texto;
  return r;
}

}  // namespace

qint32 CamposEntradaPos::PasoCantidad(const QString& texto, bool arriba, bool& pitido) {
  pitido = false;
  const std::optional<qint32> leido = ReglasCampos::leerNumero(texto);
  if (arriba) {
    // Unreadable text counts as 0 going up and gives 1. The largest value stays where it is,
    // because adding 1 would overflow the signed integer.
    const qint32 v = leido.value_or(0);
    return v == INT32_MAX ? v : v + 1;
  }
  // Unreadable text starts from 2, so it lands on 1 without a beep, while a real "1" gives 0,
  // beeps and is put back to 1. A "5" simply gives 4.
  const qint32 v = leido.value_or(2) - 1;
  if (v < 1) {
    pitido = true;
    return 1;
  }
  return v;
}

CamposEntradaPos::Resultado CamposEntradaPos::ValidarCantidad(const QString& texto, bool permitirNegativo,
                                                              EstadoEntradaPos& estado, LineaVenta& linea) {
  Resultado r;
  // This check runs before the edit flag is looked at, so unreadable text is replaced by "1" and
  // keeps the focus even in a box nobody edited. The line is not written on that path.
  const std::optional<qint32> leido = ReglasCampos::leerNumero(texto);
  if (!leido) {
    r.Pitido = true;
    r.Cancelar = true;
    r.Texto = QStringLiteral("1");
    return r;
  }
  // After this point the text was edited and readable. The refusal of a negative returns with
  // CantidadEditada still set, so the next validation tests the box again instead of letting it
  // through as untouched.
  if (!estado.CantidadEditada) return r;
  // Typed, pasted or sent by a keypad alike: a negative line needs its right.
  if (*leido < 0 && !permitirNegativo) {
    r.Pitido = true;
    r.Cancelar = true;
    r.Mensaje = TextoNegativoNoPermitido();
    return r;
  }
  qint32 cantidad = *leido;
  // A 0 is mended, not refused: the line takes 1 and the box is told to show "1", so the two
  // agree.
  if (cantidad == 0) {
    cantidad = 1;
    r.Texto = QStringLiteral("1");
  }
  linea.Cant = Monto::desdeEntero(cantidad);
  RecalcularImporte(linea);
  estado.CantidadEditada = false;
  r.Aplicado = true;
  return r;
}

Monto CamposEntradaPos::AlicuotaLinea(const LineaVenta& linea, const IImpuestoLineas& impuestos) {
  // An exempt line answers zero without consulting the tax rows, whatever its tax class is.
  if (linea.Exento) return {};
  return impuestos.AlicuotaClase(linea.ClaseI);
}

CamposEntradaPos::Resultado CamposEntradaPos::PrecioConImpuesto(const QString& texto, bool permitirCambiarPrecio,
                                                                const Monto& alicuota, const RedondeoLista& redondeo,
                                                                const QString& mascara, EstadoEntradaPos& estado,
                                                                LineaVenta& linea) {
  if (!permitirCambiarPrecio) return Rechazo();
  const std::optional<Monto> conImpuesto = ReglasCampos::leerMonto(texto);
  if (!conImpuesto) return Rechazo();
  // Must be set before ValidarPrecio runs below, which would otherwise return early and neither
  // mark the price as changed by hand nor refresh the discount total.
  estado.PrecioEditado = true;
  Monto precio = *conImpuesto;
  // With a 16 percent rate, a typed 116.00 becomes 100.00. An exempt line or a zero rate keeps the
  // typed amount as the price without tax.
  if (!linea.Exento && !alicuota.esCero()) {
    const std::optional<Monto> sin = TasaImpuesto::desdeMonto(alicuota).sinImpuesto(*conImpuesto);
    if (!sin) return Rechazo();
    precio = *sin;
  }
  // The list's rounding works on the price without tax, after the tax is taken off. An empty
  // function means no rounding.
  if (redondeo) precio = redondeo(linea.idLista, precio);
  // The product is tried before the line is written, so a failure leaves the unit price and the
  // gross total as they were.
  const std::optional<Monto> bruto = precio.multiplicar(linea.Cant);
  if (!bruto) return Rechazo();
  linea.PrecioUnitario = precio;
  linea.PrecioTotalNeto = *bruto;
  const QString mostrado = FormatoValores::formatear(precio, mascara);
  // The validator reads the formatted text back, so the unit price finally stored is the shown
  // one, to the decimals of the box, and not the unrounded result assigned above.
  Resultado r = ValidarPrecio(mostrado, mascara, estado, linea);
  if (!r.Texto) r.Texto = mostrado;
  return r;
}

CamposEntradaPos::Resultado CamposEntradaPos::ValidarPrecio(const QString& texto, const QString& mascara,
                                                            EstadoEntradaPos& estado, LineaVenta& linea) {
  if (auto rechazo = ChequeoMonto(texto, mascara)) return *rechazo;
  Resultado r;
  if (!estado.PrecioEditado) return r;
  const std::optional<Monto> leido = ReglasCampos::leerMonto(texto);
  // An amount that cannot be read and one that cannot be rounded are refused alike, before the
  // line changes.
  const std::optional<Monto> precio = leido ? leido->redondearComprobado(kDecimalesCaja) : std::nullopt;
  if (!precio) return Rechazo();
  linea.PrecioUnitario = *precio;
  linea.PrecioModificadoManual = true;
  RecalcularImporte(linea);
  estado.PrecioCambiadoManual = true;
  estado.PrecioEditado = false;
  r.Aplicado = true;
  return r;
}

CamposEntradaPos::Resultado CamposEntradaPos::DescuentoPorcentaje(const QString& texto, const Monto& alicuota,
                                                                  const QString& mascara, EstadoEntradaPos& estado,
                                                                  LineaVenta& linea) {
  const std::optional<Monto> leido = ReglasCampos::leerMonto(texto);
  if (!leido) return Rechazo();
  // 99 is the most a line may be discounted by percentage: a whole price
  // off is not a discount.
  Monto porcentaje = *leido;
  // Both ends are allowed: 0 and 99 pass, -1 and 120 do not. An outside value goes on as 0, so the
  // steps below clear the line's discount through the normal path.
  const bool fueraDeRango = porcentaje < Monto() || porcentaje > Monto(kPorcentajeMaximoDescuento);
  if (fueraDeRango) porcentaje = Monto();
  // Kept because ValidarDescuento sets this flag to true, even for the zero that replaces a
  // percentage out of range.
  const bool cambiadoAntes = estado.DescuentoCambiadoManual;
  estado.DescuentoEditado = true;
  // Tells ValidarDescuento that the unit discount is already worked out without tax; otherwise it
  // would read the box as an amount with tax and convert it.
  estado.DescuentoDePorcentaje = true;
  const std::optional<Monto> parte = linea.PrecioUnitario.multiplicar(porcentaje);
  if (!parte) return Rechazo();
  // At a unit price of 80.00, 25 percent gives 20.00 per unit, and a quantity of 3 gives 60.00 for
  // the line.
  linea.DescuentoUnitario = *parte / 100;
  const std::optional<Monto> total = linea.DescuentoUnitario.multiplicar(linea.Cant);
  if (!total) return Rechazo();
  linea.DescuentoTotalNeto = *total;
  const QString mostrado = FormatoValores::formatear(linea.DescuentoUnitario, mascara);
  Resultado r = ValidarDescuento(mostrado, alicuota, mascara, estado, linea);
  if (!r.Texto) r.Texto = mostrado;
  // The line keeps no discount, and the user is told the range before the
  // line can go on.
  if (fueraDeRango && !r.Cancelar) {
    // No discount was given by hand: nothing to authorise.
    estado.DescuentoCambiadoManual = cambiadoAntes;
    r.Pitido = true;
    r.Cancelar = true;
    r.Mensaje = TextoPorcentajeFueraDeRango();
  }
  return r;
}

CamposEntradaPos::Resultado CamposEntradaPos::ValidarDescuento(const QString& texto, const Monto& alicuota,
                                                               const QString& mascara, EstadoEntradaPos& estado,
                                                               LineaVenta& linea) {
  if (auto rechazo = ChequeoMonto(texto, mascara)) return *rechazo;
  Resultado r;
  if (!estado.DescuentoEditado) return r;
  // Only a plain amount is read from the text. A percentage's unit discount is left alone, so it
  // does not pick up the rounding of the mask.
  if (!estado.DescuentoDePorcentaje) {
    const std::optional<Monto> tecleado = ReglasCampos::leerMonto(texto);
    if (!tecleado) return Rechazo();
    // At most the whole price the customer sees, and never below nothing:
    // the box says which limit the amount passed and keeps it for mending.
    const TasaImpuesto tasa = TasaImpuesto::desdeMonto(alicuota);
    // For a price of 100.00 at 16 percent the limit is 116.00: a typed 120 is refused, while 11.60
    // stands for 10.00 without tax. If the price with tax cannot be computed, the price without
    // tax is the limit.
    const Monto limite = tasa.conImpuesto(linea.PrecioUnitario).value_or(linea.PrecioUnitario);
    if (tecleado->esNegativo() || *tecleado > limite) {
      Resultado fuera;
      fuera.Pitido = true;
      fuera.Cancelar = true;
      fuera.Mensaje = tecleado->esNegativo() ? TextoDescuentoMinimo(mascara) : TextoDescuentoMaximo(limite, mascara);
      return fuera;
    }
    // Typed on the price the customer sees, taken off at the line's own
    // rate: an exempt or reduced line is not converted at the general one.
    linea.DescuentoUnitario = DescuentosPosteo::DescuentoUnitarioConImpuesto(linea.PrecioUnitario, *tecleado, false,
                                                                            TasaImpuesto::desdeMonto(alicuota));
  }
  estado.DescuentoCambiadoManual = true;
  estado.DescuentoEditado = false;
  // Cleared with the edit flag, so that the next plain amount typed is not mistaken for a
  // percentage result.
  estado.DescuentoDePorcentaje = false;
  RecalcularImporte(linea);
  r.Aplicado = true;
  return r;
}

QString CamposEntradaPos::TextoNegativoNoPermitido() {
  return cadena(kTextoNegativo, "No tiene permiso para introducir renglones negativos");
}

QString CamposEntradaPos::TextoPorcentajeFueraDeRango() {
  return QStringLiteral("El porcentaje de descuento debe estar entre 0 y %1").arg(kPorcentajeMaximoDescuento);
}

QString CamposEntradaPos::TextoDescuentoMaximo(const Monto& limite, const QString& mascara) {
  return cadena(kTextoMontoMaximo, "Monto debe ser menor o igual a ") + FormatoValores::formatear(limite, mascara);
}

QString CamposEntradaPos::TextoDescuentoMinimo(const QString& mascara) {
  return QStringLiteral("Monto debe ser mayor o igual a ") + FormatoValores::formatear(Monto(), mascara);
}

Monto CamposEntradaPos::RecalcularImporte(LineaVenta& linea) {
  // 3 units at 100.00 with 10.00 off each give 300.00 gross, 30.00 discount and 270.00 returned. A
  // product that fails leaves its old total in place, and a failed subtraction returns the gross.
  const std::optional<Monto> bruto = linea.PrecioUnitario.multiplicar(linea.Cant);
  const std::optional<Monto> descuento = linea.DescuentoUnitario.multiplicar(linea.Cant);
  if (bruto) linea.PrecioTotalNeto = *bruto;
  if (descuento) linea.DescuentoTotalNeto = *descuento;
  return linea.PrecioTotalNeto.restar(linea.DescuentoTotalNeto).value_or(linea.PrecioTotalNeto);
}

Monto CamposEntradaPos::CantidadDepartamento(const Monto& cantidad, qint32 maximo, bool pesado) {
  if (pesado || maximo == 0) return cantidad;
  // Only the size of maximo counts, so 12 and -12 act alike: a typed -3 becomes -12. Widening to
  // 64 bits before the negation keeps the smallest 32-bit value from overflowing.
  const Monto m = Monto::desdeEntero(maximo < 0 ? -static_cast<qint64>(maximo) : maximo);
  // Zero has no sign to carry over, so it stays zero instead of becoming the fixed quantity.
  if (cantidad.esCero()) return cantidad;
  return cantidad.esNegativo() ? -m : m;
}

QString CamposEntradaPos::Contador(qint32 renglones, const Monto& piezas) {
  return QStringLiteral("R:") + QString::number(renglones) + QStringLiteral(" / P:") + piezas.toString();
}
