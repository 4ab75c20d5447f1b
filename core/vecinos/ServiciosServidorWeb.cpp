/*
 * Hands out the installed web server service, or one shared default object while there is none.
 */
#include "vecinos/ServiciosServidorWeb.h"

namespace {
ServiciosServidorWeb* g_servicio = nullptr;
}

ServiciosServidorWeb& ServiciosServidorWeb::actual() {
  static ServiciosServidorWeb ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosServidorWeb::establecer(ServiciosServidorWeb* servicio) { g_servicio = servicio; }
