#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

struct LineaVenta;
struct LineaOrdenServicio;
struct RenglonEntradaSalida;
class clsImpuesto;

// The per-line discounts the document windows share. A sale's discount is
// typed on the tax-inclusive price and stored as the unit discount without
// tax; a goods line's is typed on its cost, where no tax is involved. None
// of them fails: the caps keep a discount from exceeding the price.
class DescuentosPosteo {
 public:
  // The unit discount without tax of a unit price without tax, for a
  // discount typed with the tax: an amount, or with esPorcentaje a fraction
  // of the tax-inclusive price (0.1 for ten per cent). At most the price.
  static Monto DescuentoUnitarioConImpuesto(const Monto& precioUnitario, const Monto& descuento, bool esPorcentaje,
                                            const TasaImpuesto& alicuota);

  // The rate of the line in the tax object: its compound rate, or the
  // default rate of class 0 for renglon -1 (a line not yet in the object).
  static TasaImpuesto AlicuotaRenglon(const clsImpuesto& impuestos, qint32 renglon);

  static void EstablecerDescuentoConImpuesto(const Monto& descuento, LineaVenta& linea, const clsImpuesto& impuestos,
                                             bool esPorcentaje, qint32 renglon);
  static void EstablecerDescuentoConImpuestoServicio(const Monto& descuento, LineaOrdenServicio& linea,
                                                     const clsImpuesto& impuestos, bool esPorcentaje,
                                                     qint32 renglon);
  // A goods line: the unit cost x descuento with esPorcentaje, else the
  // amount; at most the unit cost.
  static void EstablecerDescuentoRenglonES(const Monto& descuento, RenglonEntradaSalida& renglon, bool esPorcentaje);
};
