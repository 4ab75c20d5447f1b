#pragma once
#include <QString>

#include "numeros/Monto.h"

// How one unit of an item takes part in breaking units: how many simple
// units it holds, which unit it breaks into and when, and whether it may
// itself be refilled by breaking a larger one. Multiplicador stays -1
// when the item has no such unit.
struct DatosDescomposicion {
  Monto Multiplicador{-1};
  QString Descomponer;
  bool DescomponerVenta = false;
  bool DescomponerSalida = false;
  bool SolicitarDescomponer = false;
};
