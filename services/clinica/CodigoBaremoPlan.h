#pragma once
#include <QString>

// A code of a plan's fee schedule as the lists show it: the code, one blank
// and the insurer's description.
struct CodigoBaremoPlan {
  QString Codigo;
  QString Descripcion;
  bool RequiereClave = false;

  QString Texto() const { return Codigo + QLatin1Char(' ') + Descripcion; }
};
