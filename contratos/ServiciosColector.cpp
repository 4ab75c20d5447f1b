#include "ServiciosColector.h"

#include "ServicioVecino.h"

namespace {
ServiciosColector* g_servicio = nullptr;
}

void ServiciosColector::VentanaAdquirir(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La adquisición desde el colector de datos"));
}

ServiciosColector& ServiciosColector::actual() {
  static ServiciosColector ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosColector::establecer(ServiciosColector* servicio) { g_servicio = servicio; }
