/*
 * Ties builder II's branch registry to its entry table, under the label "II".
 */
#include "RamasReporte2.h"

#include "TablaPruebasReporte2.h"

RamasReporte2::RamasReporte2() : RamasPorPrueba(TablaPruebasReporte2::Tabla(), QStringLiteral("II")) {}

RamasReporte2& RamasReporte2::Global() {
  // Built at the first call, so registrars in other source files may run in any order.
  static RamasReporte2 ramas;
  return ramas;
}
