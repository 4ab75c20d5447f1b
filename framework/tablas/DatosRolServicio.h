#pragma once
#include <QString>

#include "numeros/Monto.h"

// What the service-roles card writes for one role. The amounts are as the
// user sees them: a percentage is 15 for 15 %.
struct DatosRolServicio {
  enum Modo : int { MontoFijo = 0, Porcentaje = 1 };

  QString Descripcion;
  bool Activo = true;
  int ModoParticipacion = MontoFijo;
  Monto ValorParticipacion;
  Monto DeducirTDC;
};
