/*
 * Holds the installed application services and falls back on a shared default object while none is
 * installed.
 */
#include "ServiciosAplicacion.h"

#include "cambios/UsuarioActual.h"
#include "ServicioVecino.h"

namespace {
ServiciosAplicacion* g_servicio = nullptr;
}

bool ServiciosAplicacion::EsUsuarioDEF(bool) {
  return UsuarioActual::nombre().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0;
}

void ServiciosAplicacion::LiberarAplicacionYTerminar() {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El cierre controlado del programa"));
}

ServiciosAplicacion& ServiciosAplicacion::actual() {
  static ServiciosAplicacion ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

// Keeps the bare pointer without owning it, so the object must outlive its use; null brings the
// default back.
void ServiciosAplicacion::establecer(ServiciosAplicacion* servicio) { g_servicio = servicio; }
