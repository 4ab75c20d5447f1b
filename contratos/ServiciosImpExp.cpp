#include "ServiciosImpExp.h"

#include "ServicioVecino.h"

namespace {
ServiciosImpExp* g_servicio = nullptr;
}

bool ServiciosImpExp::VentanaImpExp(const QString&, QWidget*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La importación y exportación de datos"));
}

ServiciosImpExp& ServiciosImpExp::actual() {
  static ServiciosImpExp ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosImpExp::establecer(ServiciosImpExp* servicio) { g_servicio = servicio; }
