#pragma once
#include <QString>

#include "numeros/Monto.h"

// One line of a stock check: what the books held for one stock row of the
// checked warehouse (item, unit and lot) and what was found on the shelf.
// The difference and its cost are worked out by the collection, never
// taken from whoever fills the line.
struct LineaChequeo {
  QString idItem;
  QString Descripcion;
  QString idDeposito;
  Monto CantidadAnterior;  // on the books when the check was preloaded
  Monto CantidadActual;    // counted
  Monto Diferencia;        // counted minus books
  Monto CostoUnitario;     // current cost of the item unit
  Monto CostoTotal;        // unit cost times the difference
  bool Valido = false;     // the count of the line was confirmed
  bool RequiereSeriales = false;
  QString idUnidad;
  QString ItemCapaCodigo;  // the stock row's lot; "DEF" is the default one
};
