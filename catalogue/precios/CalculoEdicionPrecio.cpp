/*
 * Recalculates the amounts of an EstadoEdicionPrecio in place after one of them changes.
 * Recalcular turns exceptions into false and leaves the work to recalcular, whose switch picks the
 * amount to start from. Most branches end by deriving the margin from the resulting price, so
 * CostoTotal must be up to date first, which is the work of CalcularCostoTotal.
 */
#include "precios/CalculoEdicionPrecio.h"

#include <stdexcept>

#include "precios/CalculoPrecio.h"

namespace {

const Monto kUno(1);

// A zero divisor gives 0 here instead of an error, so an empty amount does not stop the
// recalculation.
Monto dividirOCero(const Monto& a, const Monto& b) { return a.dividir(b).value_or(Monto()); }

void precioExtranjero(EstadoEdicionPrecio& e) { e.PrecioExt = dividirOCero(e.Precio, e.FactorCambioUtilizado); }

}  // namespace

// A cost of 100 with a fraction of 0.05 gives a surcharge of 5 and a total of 105.
void CalculoEdicionPrecio::CalcularCostoTotal(EstadoEdicionPrecio& e) {
  e.MontoGAP = e.CostoActual * e.PorcentajeCAP;
  e.CostoTotal = e.CostoActual + e.MontoGAP;
  if (e.HayCostoExt) {
    e.MontoGAPExt = e.CostoActualExt * e.PorcentajeCAP;
    e.CostoTotalExt = e.CostoActualExt + e.MontoGAPExt;
  } else {
    e.CostoActualExt = e.MontoGAPExt = e.CostoTotalExt = Monto();
  }
}

// Price 125 over a total cost of 100 gives 0.25 on the cost (125/100 - 1) and 0.20 on the final
// price (25/125).
void CalculoEdicionPrecio::CalcularMargen(EstadoEdicionPrecio& e) {
  e.Diferencia = e.Precio - e.CostoTotal;
  if (e.ModoCalculo == CalculoPrecio::kSobreCosto)
    e.Margen = e.CostoTotal > Monto() ? dividirOCero(e.Precio, e.CostoTotal) - kUno : Monto();
  else if (e.ModoCalculo == CalculoPrecio::kSobrePrecioFinal)
    e.Margen = e.Precio.esCero() ? Monto() : dividirOCero(e.Diferencia, e.Precio);
}

bool CalculoEdicionPrecio::Recalcular(EstadoEdicionPrecio& e, qint32 modo, const Monto& alicuota) {
  try {
    recalcular(e, modo, alicuota);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void CalculoEdicionPrecio::recalcular(EstadoEdicionPrecio& e, qint32 modo, const Monto& alicuota) {
  if (e.FactorCambioUtilizado.esCero()) e.FactorCambioUtilizado = kUno;
  const Monto factor = kUno + alicuota;
  switch (modo) {
    case kPrecioExtranjero:
    case kPrecioNeto:
      if (modo == kPrecioExtranjero) e.Precio = e.PrecioExt * e.FactorCambioUtilizado;
      e.PrecioMasImpuesto = e.Precio * factor;
      if (!e.RedondearA.esCero()) {
        // Net 98 at a rate of 0.25 gives 122.50; a step of 5 lifts it to 125, and the net becomes
        // 100.
        CalculoPrecio::RedondearAMultiplo(e.PrecioMasImpuesto, e.RedondearA);
        e.Precio = dividirOCero(e.PrecioMasImpuesto, factor);
      }
      CalcularMargen(e);
      // A typed foreign price stays as typed, even when rounding has moved the local one.
      if (modo == kPrecioNeto) precioExtranjero(e);
      break;
    case kPrecioConImpuesto:
      e.Precio = dividirOCero(e.PrecioMasImpuesto, factor);
      CalcularMargen(e);
      precioExtranjero(e);
      break;
    case kPrecioGuardado:
      e.IncluirImpuesto = false;
      CalcularMargen(e);
      e.PrecioMasImpuesto = e.Precio * factor;
      e.RedondearA = Monto();
      break;
    case kExencion:
      // The net price on the card is the user's: it stays, the price with
      // tax follows the new rate (to the rounding step when there is one)
      // and the margin follows the price, never the other way round.
      e.PrecioMasImpuesto = e.Precio * factor;
      if (!e.RedondearA.esCero()) {
        CalculoPrecio::RedondearAMultiplo(e.PrecioMasImpuesto, e.RedondearA);
        e.Precio = dividirOCero(e.PrecioMasImpuesto, factor);
      }
      CalcularMargen(e);
      precioExtranjero(e);
      break;
    case kMargen:
    case kRedondeo:
      CalculoPrecio::CalcularPrecio(e.Margen, e.CostoTotal, e.Precio, e.PrecioMasImpuesto, e.ModoCalculo,
                                    e.IncluirImpuesto, e.RedondearA, false, alicuota);
      // Rounding may have moved the price, so the typed margin is replaced by the real one: cost
      // 100, margin 0.22, no tax and step 5 give 125 and 0.25.
      CalcularMargen(e);
      precioExtranjero(e);
      break;
    default:
      break;
  }
}
