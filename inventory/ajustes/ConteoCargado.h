#pragma once
#include "ajustes/ClaveToma.h"
#include "numeros/Monto.h"

// One row of a count load (a collector's file or a sheet): the key it is
// counted under and the quantity to add.
struct ConteoCargado {
  ClaveToma Clave;
  Monto Cant;
};
