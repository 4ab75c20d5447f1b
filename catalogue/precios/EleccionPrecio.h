#pragma once
#include <QString>

#include "numeros/Monto.h"

// What the user chose among the offered prices: a row, or a price typed by
// hand (net of tax), and the lot the price is for.
struct EleccionPrecio {
  int fila = -1;                          // the chosen row; -1 for none
  bool precioManualIntroducido = false;
  Monto precioManual;                     // without tax
  bool sinDescuento = false;              // the row is taken without its discount
  QString capa;                           // the chosen row's lot, else the preparation's
};
