#include "comunes/DescuentosPosteo.h"

#include <stdexcept>

#include "RenglonEntradaSalida.h"
#include "lineas/LineaOrdenServicio.h"
#include "lineas/LineaVenta.h"
#include "taxes/clsImpuesto.h"

namespace {
Monto ALoSumo(const Monto& valor, const Monto& tope) { return valor > tope ? tope : valor; }
}  // namespace

Monto DescuentosPosteo::DescuentoUnitarioConImpuesto(const Monto& precioUnitario, const Monto& descuento,
                                                     bool esPorcentaje, const TasaImpuesto& alicuota) {
  try {
    const auto conImpuesto = alicuota.conImpuesto(precioUnitario);
    if (!conImpuesto) return precioUnitario;
    const Monto d = esPorcentaje ? *conImpuesto * descuento : descuento;
    const auto resto = alicuota.sinImpuesto(*conImpuesto - d);
    if (!resto) return precioUnitario;
    return ALoSumo(precioUnitario - *resto, precioUnitario);
  } catch (const std::exception&) {
    // Only an amount beyond the money range lands here: the whole price
    // is the most a discount can take.
    return precioUnitario;
  }
}

TasaImpuesto DescuentosPosteo::AlicuotaRenglon(const clsImpuesto& impuestos, qint32 renglon) {
  return renglon == -1 ? impuestos.AlicuotaPredeterminada(0) : impuestos.AlicuotaCompuesta(renglon);
}

void DescuentosPosteo::EstablecerDescuentoConImpuesto(const Monto& descuento, LineaVenta& linea,
                                                      const clsImpuesto& impuestos, bool esPorcentaje,
                                                      qint32 renglon) {
  linea.DescuentoUnitario = DescuentoUnitarioConImpuesto(linea.PrecioUnitario, descuento, esPorcentaje,
                                                         AlicuotaRenglon(impuestos, renglon));
}

void DescuentosPosteo::EstablecerDescuentoConImpuestoServicio(const Monto& descuento, LineaOrdenServicio& linea,
                                                              const clsImpuesto& impuestos, bool esPorcentaje,
                                                              qint32 renglon) {
  linea.DescuentoUnitario = DescuentoUnitarioConImpuesto(linea.PrecioUnitario, descuento, esPorcentaje,
                                                         AlicuotaRenglon(impuestos, renglon));
}

void DescuentosPosteo::EstablecerDescuentoRenglonES(const Monto& descuento, RenglonEntradaSalida& renglon,
                                                    bool esPorcentaje) {
  Monto d = descuento;
  if (esPorcentaje) {
    try {
      d = renglon.PrecioUnitario * descuento;
    } catch (const std::exception&) {
      d = renglon.PrecioUnitario;
    }
  }
  renglon.Descuento = ALoSumo(d, renglon.PrecioUnitario);
}
