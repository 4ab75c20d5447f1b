#include "ServiciosServidorWeb.h"

#include "ServicioVecino.h"

namespace {
ServiciosServidorWeb* g_servicio = nullptr;
}

ServiciosServidorWeb& ServiciosServidorWeb::actual() {
  static ServiciosServidorWeb ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosServidorWeb::establecer(ServiciosServidorWeb* servicio) { g_servicio = servicio; }

bool ServiciosServidorWeb::AsignarListasDePreciosPunto(const QString&, QWidget*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La asignación de listas de precios a los puntos"));
}
