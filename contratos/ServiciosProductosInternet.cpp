/*
 * Leaves resultado untouched and hands back what the notice call returns.
 */
#include "ServiciosProductosInternet.h"

#include "ServicioVecino.h"

bool ServiciosProductosInternet::BuscarProducto(const Peticion&, Resultado&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La búsqueda de productos en Internet"));
}
