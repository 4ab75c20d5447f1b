#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"

// One line of an inventory adjustment: one item unit in one warehouse and
// lot, what the books held when the line was entered (CantidadAnterior)
// against what was counted (CantidadActual), at the item's unit cost.
// Diferencia and CostoTotal are always derived by the collection; what a
// caller puts in them is ignored. The three patterns carry the same code,
// empty for an item without sizes (then every cell is 0).
struct LineaAjuste {
  QString idItem;
  QString Descripcion;
  QString idDeposito;
  Monto CantidadAnterior;
  Monto CantidadActual;
  // CantidadActual minus CantidadAnterior.
  Monto Diferencia;
  Monto CostoUnitario;
  // CostoUnitario times Diferencia: the cost of what the count changes.
  Monto CostoTotal;
  QString idUnidad;
  // The counted quantity of the line was confirmed.
  bool Valido = false;
  DatosPatron PatronAnterior;
  DatosPatron PatronActual;
  // Counted minus book, cell by cell; its Cantidad is the sum of the cells.
  DatosPatron PatronDiferencia;
  // "DEF" for an item without lots; an empty code becomes "DEF".
  QString ItemCapaCodigo;
};
