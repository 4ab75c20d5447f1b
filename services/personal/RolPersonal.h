#pragma once
#include <QString>

#include <optional>

#include "numeros/Monto.h"

// One of a person's own terms for a service role, as listed: the amount of
// the fixed mode or the percentage (shown times 100) of the percentage
// mode, the other one empty, and the card-cost percentage.
struct RolPersonal {
  QString idRol;
  QString Descripcion;
  qint32 ModoParticipacion = 0;
  std::optional<Monto> MontoFijo;
  std::optional<Monto> Porcentaje;
  Monto DeducirTDC;
};
