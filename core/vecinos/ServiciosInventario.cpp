/*
 * Keeps the installed stock service; the default reports that no warehouses were created.
 */
#include "vecinos/ServiciosInventario.h"

namespace {
ServiciosInventario* g_servicio = nullptr;
}

bool ServiciosInventario::CrearDepositosPredeterminados(const QString&) { return false; }

ServiciosInventario& ServiciosInventario::actual() {
  static ServiciosInventario ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

// A reference obtained earlier from actual() still points to the previous service.
void ServiciosInventario::establecer(ServiciosInventario* servicio) { g_servicio = servicio; }
