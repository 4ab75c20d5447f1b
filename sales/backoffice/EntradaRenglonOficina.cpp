/*
 * Reads the text of the quantity, price and discount boxes, changes the line being entered and
 * returns a Resultado for the window to apply. The edit marks in EstadoEntradaPos link the
 * methods: a validation run on leaving a box touches the line only while that box's mark is set,
 * and whatever takes a value clears the mark. The "+" and "%" conversions clear it too, so the
 * later validation does not read their formatted result as newly typed input. A refusal returns
 * before the line is changed, and each path that takes a value ends in RecalcularImporte, which
 * keeps the amounts in step with the unit figures.
 */
#include "backoffice/EntradaRenglonOficina.h"

#include "campos/ReglasCampos.h"
#include "comunes/DescuentosPosteo.h"
#include "formato/FormatoValores.h"
#include "lineas/LineaVenta.h"
#include "numeros/TasaImpuesto.h"
#include "pos/EstadoEntradaPos.h"
#include "texto/TablaCadenas.h"

namespace {

using Resultado = EntradaRenglonOficina::Resultado;

constexpr int kTextoNegativo = 64300;

// A refusal that only beeps: Cancelar, Mensaje and Texto stay at their defaults, unlike
// NegativoRechazado.
Resultado Rechazo() {
  Resultado r;
  r.Pitido = true;
  return r;
}

// Hands the typed text back unchanged together with Cancelar and the message, so the user can
// correct the amount instead of retyping it.
Resultado NegativoRechazado(const QString& texto) {
  Resultado r;
  r.Pitido = true;
  r.Cancelar = true;
  r.Mensaje = EntradaRenglonOficina::TextoNegativoNoPermitido();
  r.Texto = texto;
  return r;
}

// An empty optional means the text passed and the caller goes on; a value is the finished refusal,
// which the caller returns as it is.
std::optional<Resultado> ChequeoMonto(const QString& texto, const QString& mascara) {
  const ReglasCampos::Resultado v = ReglasCampos::validarMonto(texto, false, Monto(), false, Monto(), mascara);
  if (!v.cancelar) return std::nullopt;
  Resultado r;
  r.Cancelar = true;
  r.Pitido = v.pitido;
  r.Mensaje = v.mensaje;
  r.Texto = v.texto;
  return r;
}

// The foreign price from the local one and back, by the sale's factor; a
// factor of 0 leaves the other currency's price as it was.
void FijarPrecioEnDivisa(const Monto& tecleado, const EntradaRenglonOficina::Divisa& d, LineaVenta& linea) {
  // Without a foreign quotation only the local price exists, so the foreign fields of the line are
  // left alone.
  if (!d.CotizarEnDivisa) {
    linea.PrecioUnitario = tecleado;
    linea.PrecioModificadoManual = true;
    return;
  }
  // The box shows foreign amounts here, so the typed price is the foreign one and the local price
  // is derived: 5 at a factor of 40 gives 200. Both prices are marked as manual.
  if (d.ModoMostrarDivisa == 1) {
    linea.Ext_PrecioUnitario = tecleado;
    linea.Ext_PrecioModificadoManual = true;
    if (auto local = tecleado.multiplicar(d.FactorDeCambio)) linea.PrecioUnitario = *local;
    linea.PrecioModificadoManual = true;
    return;
  }
  linea.PrecioUnitario = tecleado;
  linea.PrecioModificadoManual = true;
  // The opposite direction divides, so 200 at a factor of 40 gives 5. The test for 0 has to come
  // before the division.
  if (!d.FactorDeCambio.esCero()) {
    if (auto ext = tecleado.dividir(d.FactorDeCambio)) linea.Ext_PrecioUnitario = *ext;
    linea.Ext_PrecioModificadoManual = true;
  }
}

}  // namespace

QString EntradaRenglonOficina::TextoNegativoNoPermitido() {
  // The literal stands in when the string table has no text for this number, so the refusal is not
  // shown blank.
  const QString t = TablaCadenas::zelVuzazir().texto(kTextoNegativo);
  return t.isEmpty() ? QStringLiteral("No tiene permiso para introducir renglones negativos") : t;
}

Resultado EntradaRenglonOficina::ValidarCantidad(const QString& texto, bool decimales, bool permisoNegativo,
                                                 EstadoEntradaPos& estado, LineaVenta& linea, bool devuelta) {
  Resultado r;
  std::optional<Monto> leido = ReglasCampos::leerMonto(texto);
  // A whole-number mode takes no fractions, however the text got there.
  if (leido && !decimales && leido->redondearComprobado(0) != leido) leido.reset();
  // This comes before the CantidadEditada test, so unreadable text is refused even in a box not
  // marked as edited. Only the box text becomes "1"; the line and the mark stay as they were, and
  // a box still marked applies that 1 at its next validation.
  if (!leido) {
    r.Pitido = true;
    r.Cancelar = true;
    r.Texto = QStringLiteral("1");
    return r;
  }
  if (!estado.CantidadEditada) return r;
  // The return branch stands ahead of the permission test because the minus sign is added here,
  // not claimed by the user. Both "3" and "-3" store -3, and 0 stores -1.
  if (devuelta) {
    // The box gives no minus sign without the right to negative lines;
    // the return gives it to its own lines.
    Monto cantidad = leido->esNegativo() ? -*leido : *leido;
    if (cantidad.esCero()) cantidad = Monto(1);
    linea.Cant = -cantidad;
    // The box is rewritten with the signed quantity, as a plain integer in whole-number mode, so
    // it agrees with the line.
    r.Texto = decimales ? linea.Cant.aTextoLocal() : QString::number(linea.Cant.aEntero64());
    RecalcularImporte(linea);
    estado.CantidadEditada = false;
    r.Aplicado = true;
    return r;
  }
  // Typed or pasted alike: a negative line needs its right.
  if (leido->esNegativo() && !permisoNegativo) return NegativoRechazado(texto);
  Monto cantidad = *leido;
  if (cantidad.esCero()) {
    cantidad = Monto(1);
    r.Texto = QStringLiteral("1");
  }
  linea.Cant = cantidad;
  RecalcularImporte(linea);
  estado.CantidadEditada = false;
  r.Aplicado = true;
  return r;
}

Resultado EntradaRenglonOficina::PrecioConImpuesto(const QString& texto, const Monto& alicuota,
                                                   const RedondeoLista& redondeo, const QString& mascara,
                                                   const Divisa& divisa, bool permisoNegativo, EstadoEntradaPos& estado,
                                                   LineaVenta& linea) {
  // The sign means a price with the local tax: not in the foreign view.
  if (divisa.ModoMostrarDivisa != 0) return Rechazo();
  const std::optional<Monto> conImpuesto = ReglasCampos::leerMonto(texto);
  if (!conImpuesto) return Rechazo();
  if (conImpuesto->esNegativo() && !permisoNegativo) return NegativoRechazado(texto);
  Monto precio = *conImpuesto;
  // The tax is taken off only when the line bears one: 116 at a rate of 16 becomes 100, while an
  // exempt line or a zero rate keeps 116.
  if (!linea.Exento && !alicuota.esCero()) {
    const std::optional<Monto> sin = TasaImpuesto::desdeMonto(alicuota).sinImpuesto(*conImpuesto);
    if (!sin) return Rechazo();
    precio = *sin;
  }
  // Rounding follows the removal of the tax, because the list's precision applies to the price
  // without tax. An empty callable skips it.
  if (redondeo) precio = redondeo(linea.idLista, precio);
  // The price keeps the list's precision: the box shows it in its mask,
  // but what the line takes is the price computed here, not the box text.
  FijarPrecioEnDivisa(precio, divisa, linea);
  RecalcularImporte(linea);
  // Clearing the mark protects the precision. If the price is 8.6207 and the mask shows 8.62,
  // ValidarPrecio finds PrecioEditado false and does not overwrite the line with 8.62.
  estado.PrecioEditado = false;
  estado.PrecioCambiadoManual = true;
  Resultado r;
  r.Texto = FormatoValores::formatear(precio, mascara);
  r.Aplicado = true;
  return r;
}

Resultado EntradaRenglonOficina::ValidarPrecio(const QString& texto, const QString& mascara, const Divisa& divisa,
                                               bool permisoNegativo, EstadoEntradaPos& estado, LineaVenta& linea) {
  if (auto rechazo = ChequeoMonto(texto, mascara)) return *rechazo;
  Resultado r;
  // The format check above runs for an unedited box as well, but the line is written only after
  // real typing; otherwise a masked text would replace a more precise price.
  if (!estado.PrecioEditado) return r;
  const std::optional<Monto> leido = ReglasCampos::leerMonto(texto);
  if (!leido) return Rechazo();
  if (leido->esNegativo() && !permisoNegativo) return NegativoRechazado(texto);
  FijarPrecioEnDivisa(*leido, divisa, linea);
  RecalcularImporte(linea);
  estado.PrecioCambiadoManual = true;
  estado.PrecioEditado = false;
  r.Aplicado = true;
  return r;
}

Resultado EntradaRenglonOficina::DescuentoPorcentaje(const QString& texto, const QString& mascara,
                                                     EstadoEntradaPos& estado, LineaVenta& linea) {
  const std::optional<Monto> leido = ReglasCampos::leerMonto(texto);
  if (!leido) return Rechazo();
  // A whole price off is not a discount, and a negative one a surcharge.
  Monto porcentaje = *leido;
  // The limits are inclusive: 99 is accepted, while 99.5 and -5 both become 0, which removes the
  // discount rather than refusing the entry.
  if (porcentaje < Monto() || porcentaje > Monto(99)) porcentaje = Monto();
  // Multiplies before dividing: 15 on a price of 200 gives 3000, then 30 per unit. A product that
  // cannot be represented is refused with the line untouched.
  const std::optional<Monto> parte = linea.PrecioUnitario.multiplicar(porcentaje);
  if (!parte) return Rechazo();
  linea.DescuentoUnitario = *parte / 100;
  RecalcularImporte(linea);
  // With this mark cleared, ValidarDescuento does not take the computed amount for a typed one and
  // strip tax from it a second time.
  estado.DescuentoEditado = false;
  estado.DescuentoDePorcentaje = false;
  estado.DescuentoCambiadoManual = true;
  Resultado r;
  r.Texto = FormatoValores::formatear(linea.DescuentoUnitario, mascara);
  r.Aplicado = true;
  return r;
}

Resultado EntradaRenglonOficina::ValidarDescuento(const QString& texto, const Monto& alicuota, const QString& mascara,
                                                  const Divisa& divisa, EstadoEntradaPos& estado, LineaVenta& linea) {
  // In the currency view a typed discount amount is not taken.
  if (divisa.CotizarEnDivisa) return {};
  if (auto rechazo = ChequeoMonto(texto, mascara)) return *rechazo;
  Resultado r;
  if (!estado.DescuentoEditado) return r;
  // Only a plain amount in the local view is converted. A discount marked as coming from a
  // percentage, or a foreign view, keeps the DescuentoUnitario already on the line and just has
  // its amounts recalculated below.
  if (divisa.ModoMostrarDivisa == 0 && !estado.DescuentoDePorcentaje) {
    const std::optional<Monto> tecleado = ReglasCampos::leerMonto(texto);
    if (!tecleado) return Rechazo();
    // A negative discount would raise the price, so the box goes back to "0" while the line and
    // its marks keep their values.
    if (tecleado->esNegativo()) {
      r.Pitido = true;
      r.Cancelar = true;
      r.Texto = QStringLiteral("0");
      return r;
    }
    linea.DescuentoUnitario = DescuentosPosteo::DescuentoUnitarioConImpuesto(linea.PrecioUnitario, *tecleado, false,
                                                                             TasaImpuesto::desdeMonto(alicuota));
    estado.DescuentoCambiadoManual = true;
  }
  estado.DescuentoEditado = false;
  estado.DescuentoDePorcentaje = false;
  RecalcularImporte(linea);
  r.Aplicado = true;
  return r;
}
