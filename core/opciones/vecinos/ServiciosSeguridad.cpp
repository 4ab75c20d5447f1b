/*
 * Keeps one process-wide security service, not owned here. While none is installed, a fallback
 * object answers and refuses every right.
 */
#include "opciones/vecinos/ServiciosSeguridad.h"

namespace {
ServiciosSeguridad* g_servicio = nullptr;
}

bool ServiciosSeguridad::VerificarPermiso(qint32, const QString&, const QString&, bool, bool) { return false; }

ServiciosSeguridad& ServiciosSeguridad::actual() {
  static ServiciosSeguridad ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosSeguridad::establecer(ServiciosSeguridad* servicio) { g_servicio = servicio; }
