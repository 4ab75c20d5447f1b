#pragma once
#include <QString>

#include "numeros/Monto.h"

// One counted stock row: what was found on the shelf against what the
// books said when the count was taken, at the unit cost of the item.
struct RenglonConteo {
  QString idItem;
  QString idUnidad;
  QString idDeposito;
  QString ItemCapaCodigo;  // empty is the default layer
  Monto CantidadFisica;
  Monto CantidadInventario;
  Monto CostoUnitario;
};
