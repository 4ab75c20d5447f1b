/*
 * Keeps the installed cash register service and falls back to a default that shows a notice and
 * returns an empty amount.
 */
#include "vecinos/ServiciosCaja.h"

#include "vecinos/ServicioVecino.h"

namespace {
ServiciosCaja* g_servicio = nullptr;
}

Monto ServiciosCaja::ContarDinero(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El conteo de dinero"));
  return Monto();
}

ServiciosCaja& ServiciosCaja::actual() {
  static ServiciosCaja ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosCaja::establecer(ServiciosCaja* servicio) { g_servicio = servicio; }
