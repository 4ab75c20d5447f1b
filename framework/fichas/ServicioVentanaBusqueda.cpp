#include "fichas/ServicioVentanaBusqueda.h"

#include "busqueda/basVentanaBusqueda.h"

namespace {
ServicioVentanaBusqueda* g_servicio = nullptr;
}

bool ServicioVentanaBusqueda::MostrarVentanaBusqueda(const PeticionVentanaBusqueda& peticion, QString& Resultado,
                                                     qint32& TotalRegistros) {
  ResultadoVentanaBusqueda r;
  const bool ok = basVentanaBusqueda::MostrarVentanaBusqueda(peticion, r);
  Resultado = r.Resultado;
  TotalRegistros = r.TotalRegistros;
  return ok;
}

ServicioVentanaBusqueda& ServicioVentanaBusqueda::actual() {
  static ServicioVentanaBusqueda ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServicioVentanaBusqueda::establecer(ServicioVentanaBusqueda* servicio) { g_servicio = servicio; }
