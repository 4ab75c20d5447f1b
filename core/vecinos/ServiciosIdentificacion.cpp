/*
 * Keeps the installed identification service; the default creates no readers.
 */
#include "vecinos/ServiciosIdentificacion.h"

#include "vecinos/LectoresIdentificacion.h"

namespace {
ServiciosIdentificacion* g_servicio = nullptr;
}

std::unique_ptr<LectoresIdentificacion> ServiciosIdentificacion::CrearLectores() { return nullptr; }

// The default is built on the first call and shared by the later ones.
ServiciosIdentificacion& ServiciosIdentificacion::actual() {
  static ServiciosIdentificacion ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosIdentificacion::establecer(ServiciosIdentificacion* servicio) { g_servicio = servicio; }
