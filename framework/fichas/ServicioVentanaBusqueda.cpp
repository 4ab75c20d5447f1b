#include "fichas/ServicioVentanaBusqueda.h"

#include "vecinos/ServicioVecino.h"

namespace {
ServicioVentanaBusqueda* g_servicio = nullptr;
}

bool ServicioVentanaBusqueda::MostrarVentanaBusqueda(const PeticionVentanaBusqueda&, QString& Resultado,
                                                     qint32& TotalRegistros) {
  Resultado.clear();
  TotalRegistros = 0;
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de búsqueda"));
}

ServicioVentanaBusqueda& ServicioVentanaBusqueda::actual() {
  static ServicioVentanaBusqueda ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServicioVentanaBusqueda::establecer(ServicioVentanaBusqueda* servicio) { g_servicio = servicio; }
