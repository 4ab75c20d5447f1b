#pragma once
#include <QString>

#include "numeros/Monto.h"

// What breaking larger units needs of a document line: the item, how much
// of which unit it takes, from which warehouse and lot (empty: "DEF").
struct LineaDescomposicion {
  QString idItem;
  Monto Cantidad;
  QString Unidad;
  QString Deposito;
  QString Capa;
};
