/*
 * Tells whether a service order is absent from those loaded.
 */
#include "lineas/clsRenglonFactura.h"

bool clsRenglonFactura::OrdenServicioNoCargada(qint32 idOrden) const {
  for (const auto& o : ordenesServicioCargadas_)
    if (o.idOrden == idOrden) return false;
  return true;
}
