/*
 * Builds the shared table on the first call to Global, whichever registration comes first.
 */
#include "RamasReporte1.h"

#include "TablaPruebasReporte1.h"

RamasReporte1::RamasReporte1() : RamasPorPrueba(TablaPruebasReporte1::Tabla(), QStringLiteral("I")) {}

RamasReporte1& RamasReporte1::Global() {
  static RamasReporte1 ramas;
  return ramas;
}
