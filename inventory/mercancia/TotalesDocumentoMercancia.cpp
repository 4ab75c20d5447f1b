/*
 * Turns the amounts gathered from a document's lines into its totals without reading or changing
 * anything else: the tax is settled first, with or without a document discount, then rounded by
 * rate when decimals are given, and net and total are summed from the result.
 */
#include "TotalesDocumentoMercancia.h"

#include <map>
#include <stdexcept>

#include "entradas/PosteoEntradaSalida.h"
#include "taxes/ImpuestoEnCentimos.h"

TotalesDocumentoMercancia TotalesDocumentoMercancia::Calcular(const Entradas& e) {
  TotalesDocumentoMercancia t;
  t.SubTotal = e.SubTotal;
  t.Cargos = e.CargosImponibles + e.CargosNoImponibles;
  Monto impuesto = e.ImpuestoRenglones;
  if (e.OtroDescuento > Monto()) {
    if (e.Unico) {
      // The discount is refused above the subtotal where it is typed; lines
      // removed later cannot turn the base, and with it the tax, negative.
      const Monto tope = e.SubTotal > Monto() ? e.SubTotal : Monto();
      t.DescuentoEfectivo = e.OtroDescuento < tope ? e.OtroDescuento : tope;
      if (e.Unico->Exento) {
        impuesto = Monto();
      } else {
        const std::optional<Monto> i = e.Unico->Alicuota.aplicar(e.SubTotal - t.DescuentoEfectivo);
        if (!i) throw std::overflow_error("el impuesto del documento excede el rango de montos");
        impuesto = *i;
      }
    } else {
      t.DescuentoRechazado = true;
    }
  }
  t.Impuesto = impuesto + e.ImpuestoCargos;
  if (e.Decimales >= 0) {
    // Taxes of one rate are joined before rounding: at two decimals, two lines with 0.0040 each
    // make 0.0080 and round to 0.01, while rounded apart they would give nothing.
    std::map<Monto, Monto> clases;
    if (!t.DescuentoEfectivo.esCero()) {
      // DescuentoEfectivo is other than zero only when e.Unico was set, so it can be read here
      // without a test.
      if (!e.Unico->Exento) clases[e.Unico->Alicuota.aMonto()] += impuesto;
    } else {
      for (const auto& [tasa, monto] : e.ImpuestoPorTasa) clases[tasa] += monto;
    }
    if (!e.ImpuestoCargos.esCero()) clases[e.TasaCargos] += e.ImpuestoCargos;
    t.Impuesto = Monto();
    for (const auto& [tasa, monto] : clases) t.Impuesto += ImpuestoEnCentimos::Redondear(monto, e.Decimales);
  }
  t.Neto = t.SubTotal + t.Cargos - t.DescuentoEfectivo;
  t.Total = t.Neto + t.Impuesto;
  return t;
}

Monto TotalesDocumentoMercancia::DescuentoSinImpuesto(const Monto& descuento,
                                                      const std::optional<ImpuestoUnico>& unico) {
  if (!unico || unico->Exento) return descuento;
  // 118.00 with 18 % included gives 100.00; when no figure results, the discount stays as typed.
  return unico->Alicuota.sinImpuesto(descuento).value_or(descuento);
}

QString TotalesDocumentoMercancia::TextoDescuentoNoAplicable() {
  return PosteoEntradaSalida::TextoDescuentoNoAplicable();
}
