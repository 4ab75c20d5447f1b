#include "ServiciosBancos.h"

#include <QString>

#include "ServicioVecino.h"

namespace {
ServiciosBancos* g_servicio = nullptr;
}

void ServiciosBancos::MostrarBancosCompania(bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de cuentas bancarias de la compañía"));
}

ServiciosBancos& ServiciosBancos::actual() {
  static ServiciosBancos ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosBancos::establecer(ServiciosBancos* servicio) { g_servicio = servicio; }
