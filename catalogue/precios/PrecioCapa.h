#pragma once
#include <QString>

#include "numeros/Monto.h"

// A stored price of the item in one list and lot, or one of the item's cost
// layers (then only the lot, the cost and the department's surcharge are
// filled).
struct PrecioCapa {
  QString idLista;
  Monto Precio;             // without tax
  Monto PrecioConImpuesto;
  QString ItemCapaCodigo;
  bool Exento = false;
  Monto Costo;
  Monto PorcentajeCAP;      // fraction of the cost added as a surcharge
};
