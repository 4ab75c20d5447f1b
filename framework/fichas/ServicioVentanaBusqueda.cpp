/*
 * Forwards the search to basVentanaBusqueda and copies the chosen value and row count out whether
 * or not the call succeeded.
 */
#include "fichas/ServicioVentanaBusqueda.h"

#include "busqueda/basVentanaBusqueda.h"

bool ServicioVentanaBusqueda::MostrarVentanaBusqueda(const PeticionVentanaBusqueda& peticion, QString& Resultado,
                                                     qint32& TotalRegistros) {
  ResultadoVentanaBusqueda r;
  const bool ok = basVentanaBusqueda::MostrarVentanaBusqueda(peticion, r);
  Resultado = r.Resultado;
  TotalRegistros = r.TotalRegistros;
  return ok;
}

