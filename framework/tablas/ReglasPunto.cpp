/*
 * Checks that a point has the identifiers its nature requires, and empties in the caller's object
 * those of the other natures.
 */
#include "tablas/ReglasPunto.h"

#include "tablas/DatosPunto.h"

QString ReglasPunto::ValidarNaturaleza(DatosPunto& d) {
  if (d.Naturaleza == DatosPunto::CompaniaExterna) {
    if (d.idCliente.isEmpty() || d.idSede.isEmpty()) return QString::fromUtf8(kFaltaCliente);
  } else {
    d.idCliente.clear();
    d.idSede.clear();
  }
  // A nature that is neither of the two ends with both pairs empty and no message.
  if (d.Naturaleza != DatosPunto::SucursalCompania) {
    d.idCompania.clear();
    d.idSedeCompania.clear();
    return {};
  }
  if (d.idCompania.isEmpty() || d.idSedeCompania.isEmpty()) return QString::fromUtf8(kFaltaCompania);
  return {};
}
