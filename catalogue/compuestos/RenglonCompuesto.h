#pragma once
#include <QString>

#include "numeros/Monto.h"

// One component of a composite as its card lists it. A component whose
// principal unit has no row in the inventory has no description and no
// cost (conCosto false) and counts nothing towards the sum.
struct RenglonCompuesto {
  QString idRenglon;
  QString Descripcion;
  QString DescripcionMedida;  // empty when the quantity was typed
  Monto Cant;
  Monto CostoUnitario;
  bool conCosto = false;
  qint32 TipoRenglon = 0;  // 1 "Opcional", anything else "Fijo"
  QString Opcion;          // option group, empty for none
  bool OpcionSeleccionMultiple = false;

  Monto CostoTotal() const { return conCosto ? Cant * CostoUnitario : Monto(); }
  // "DescripcionMedida de Descripcion" for a re-expressed quantity.
  QString TextoDescripcion() const {
    return DescripcionMedida.isEmpty() ? Descripcion : DescripcionMedida + QStringLiteral(" de ") + Descripcion;
  }
  QString TextoTipo() const { return TipoRenglon == 1 ? QStringLiteral("Opcional") : QStringLiteral("Fijo"); }
};
