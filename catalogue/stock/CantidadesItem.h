#pragma once
#include <QList>

#include "numeros/Monto.h"
#include "stock/FilaCantidadItem.h"

// The stock rows of one item that the stock detail card lists, in the order
// it lists them, and the item's stock in simple units over those rows.
struct CantidadesItem {
  QList<FilaCantidadItem> filas;
  Monto TotalUnidadesSimples;
};
