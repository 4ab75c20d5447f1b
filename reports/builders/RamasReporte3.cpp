/*
 * Binds builder III's keys to a branch table built at the first Global() call, whichever registrar
 * makes it.
 */
#include "RamasReporte3.h"

#include "TablaPruebasReporte3.h"

RamasReporte3::RamasReporte3() : RamasPorPrueba(TablaPruebasReporte3::Tabla(), QStringLiteral("III")) {}

RamasReporte3& RamasReporte3::Global() {
  static RamasReporte3 ramas;
  return ramas;
}
