#include "ServiciosCredenciales.h"

#include "ServicioVecino.h"

namespace {
ServiciosCredenciales* g_servicio = nullptr;
}

void ServiciosCredenciales::EditarCredencialesUsuario(QWidget*, const QString&, bool, bool, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de credenciales del usuario"));
}

ServiciosCredenciales& ServiciosCredenciales::actual() {
  static ServiciosCredenciales ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosCredenciales::establecer(ServiciosCredenciales* servicio) { g_servicio = servicio; }
