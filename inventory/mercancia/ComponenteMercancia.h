#pragma once
#include <QString>

#include "numeros/Monto.h"

// One component of a composite goods line, from the item's composite
// definition; the posting moves it with the line.
struct ComponenteMercancia {
  QString idItem;
  // In one unit of the composite line.
  Monto Cant;
  QString idUnidad;
  // Raw material.
  bool EsMP = false;
  // Filled by the posting.
  Monto CostoUnitario;
  QString ItemCapaCodigo;
  bool TieneSaldoExistencia = false;
  // On-hand right after the component was posted.
  Monto SaldoExistencia;
};
