#pragma once
#include <QString>

#include "numeros/Monto.h"

// One line of the voucher; its amount is unit value times quantity.
struct ConceptoCFDI {
  QString Descripcion;
  Monto ValorUnitario;
  Monto Cantidad;
  QString Unidad;
  QString CodigoItem;
};
