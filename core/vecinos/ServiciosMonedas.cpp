/*
 * Keeps the installed currencies service in one pointer, with a do-nothing default behind it.
 */
#include "vecinos/ServiciosMonedas.h"

namespace {
ServiciosMonedas* g_servicio = nullptr;
}

ServiciosMonedas& ServiciosMonedas::actual() {
  static ServiciosMonedas ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosMonedas::establecer(ServiciosMonedas* servicio) { g_servicio = servicio; }
