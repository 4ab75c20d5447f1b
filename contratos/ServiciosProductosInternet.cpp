#include "ServiciosProductosInternet.h"

#include "ServicioVecino.h"

namespace {
ServiciosProductosInternet* g_servicio = nullptr;
}

bool ServiciosProductosInternet::BuscarProducto(const Peticion&, Resultado&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La búsqueda de productos en Internet"));
}

ServiciosProductosInternet& ServiciosProductosInternet::actual() {
  static ServiciosProductosInternet ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosProductosInternet::establecer(ServiciosProductosInternet* servicio) { g_servicio = servicio; }
