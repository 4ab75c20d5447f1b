/*
 * Hands out the installed report service, or a default whose emulation list is empty.
 */
#include "vecinos/ServiciosReportes.h"

namespace {
ServiciosReportes* g_servicio = nullptr;
}

ServiciosReportes& ServiciosReportes::actual() {
  static ServiciosReportes ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosReportes::establecer(ServiciosReportes* servicio) { g_servicio = servicio; }
