#pragma once
#include <QString>

#include "numeros/Monto.h"

// One price-list or payment-form line of a commission scheme: the list's
// or form's code and name and the stored fraction (0.05 is 5 %).
struct LineaComision {
  QString Codigo;
  QString Descripcion;
  Monto Porcentaje;
};
