#pragma once
#include <QString>
#include <QStringList>

#include "numeros/Monto.h"

// One line that takes one stock row (item, unit, warehouse and lot) of an
// inventory down to zero: the row's full quantity at its current cost, and
// the quantity the row held when it was read, which the posting requires
// the row still to hold. A serialised line carries the serials it issues;
// its quantity is their number.
struct RenglonExistenciaCero {
  QString idItem;
  QString Descripcion;
  QString idUnidad;
  QString idDeposito;
  QString ItemCapaCodigo;
  Monto Cant;
  Monto CantidadLeida;
  Monto CostoUnitario;
  Monto CostoTotal;
  bool RequiereSeriales = false;
  QStringList Seriales;
};
