#pragma once
#include <QString>

#include "numeros/Monto.h"

// A bonus concept (TipoBonificacionPersonal) with the amount per unit it
// proposes.
struct TipoBonificacion {
  QString id;
  QString Descripcion;
  Monto MontoPredeterminado;
};
