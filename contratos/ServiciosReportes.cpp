#include "ServiciosReportes.h"

#include "ServicioVecino.h"

namespace {
ServiciosReportes* g_servicio = nullptr;
}

void ServiciosReportes::LanzadorReporte(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La emisión de reportes"));
}

void ServiciosReportes::VentanaOpcionesReporte(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La configuración de reportes"));
}

ServiciosReportes& ServiciosReportes::actual() {
  static ServiciosReportes ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosReportes::establecer(ServiciosReportes* servicio) { g_servicio = servicio; }
