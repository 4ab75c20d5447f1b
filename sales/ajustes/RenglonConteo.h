#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"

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
  // An adjustment's cells: counted, on the books, and counted minus book.
  // An empty code in PatronActual: the item has no size pattern.
  DatosPatron PatronActual;
  DatosPatron PatronAnterior;
  DatosPatron PatronDiferencia;
  // For the messages of a refused line; the item's own when empty.
  QString Descripcion;
};
