#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"
#include "precios/EstadoEdicionPrecio.h"

// How the item price card keeps its values in step: whichever value the
// user typed (margin, net price, price with tax, rounding step or foreign
// price), the others follow from it and from the total cost. alicuota is
// the tax rate in force, 0 for an exempt price.
class CalculoEdicionPrecio {
 public:
  enum Modo : qint32 {
    kPrecioNeto = 0,        // net price typed, or calculation mode changed
    kPrecioConImpuesto = 1,  // price with tax typed: never rounded
    kPrecioGuardado = 2,    // a stored price shown as it is
    kExencion = 3,          // exemption changed: net price kept, margin follows
    kMargen = 4,            // margin typed, list chosen, recalculation asked
    kRedondeo = 5,          // rounding step typed
    kPrecioExtranjero = 6,  // foreign price typed and taken as the local one
  };

  // Any other mode computes nothing. False when an amount left the money
  // range; the values are then those reached so far.
  static bool Recalcular(EstadoEdicionPrecio& e, qint32 modo, const Monto& alicuota);

  // Margin and difference of the net price over the total cost, in the
  // state's calculation mode; another mode keeps the margin.
  static void CalcularMargen(EstadoEdicionPrecio& e);

  // The cost's surcharge and the total cost from the cost and the fraction.
  static void CalcularCostoTotal(EstadoEdicionPrecio& e);

 private:
  static void recalcular(EstadoEdicionPrecio& e, qint32 modo, const Monto& alicuota);
};
