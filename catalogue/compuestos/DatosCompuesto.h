#pragma once
#include <QString>

#include "numeros/Monto.h"

// The composite's own row as its card shows it: its description and the
// current cost of its principal unit in the inventory.
struct DatosCompuesto {
  QString idItem;
  QString Descripcion;
  QString Unidad;  // principal unit ("DEF" when it has none)
  Monto CostoActual;
  qint32 TipoItem = 0;
  bool RequiereSeriales = false;
  bool CantidadAutomaticaCompuesto = false;
};
