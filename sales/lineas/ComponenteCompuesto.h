#pragma once
#include <QString>

#include "numeros/Monto.h"

// One component of a composite line: a fixed component of the item or one
// chosen as an option. Stored as a row of
// MovimientoInventario_CompuestoDetalle_A of the line.
struct ComponenteCompuesto {
  QString idItem;
  // In one unit of the composite item.
  Monto Cant;
  QString idUnidad;
  // The option it was chosen as; empty for a fixed component.
  QString Opcion;
  Monto CostoUnitario;
  QString ItemCapaCodigo;
  bool TieneSaldoExistencia = false;
  // On-hand right after the component was posted.
  Monto SaldoExistencia;
};
