/*
 * Runs the Registrar() of eight catalogue query classes one after another, from items to units; a
 * further class takes part only once its header is included and its call added to this function.
 */
#include "RegistroConsultasCatalogo.h"

#include "colores/ConsultasBusquedaColores.h"
#include "departamentos/ConsultasBusquedaDepartamentos.h"
#include "items/ConsultasBusquedaItems.h"
#include "marcas/ConsultasBusquedaMarcas.h"
#include "monedas/ConsultasBusquedaMonedas.h"
#include "precios/ConsultasBusquedaPrecios.h"
#include "stock/ConsultasBusquedaDepositos.h"
#include "unidades/ConsultasBusquedaUnidades.h"

void RegistrarConsultasCatalogo() {
  ConsultasBusquedaItems::Registrar();
  ConsultasBusquedaPrecios::Registrar();
  ConsultasBusquedaMonedas::Registrar();
  ConsultasBusquedaDepositos::Registrar();
  ConsultasBusquedaDepartamentos::Registrar();
  ConsultasBusquedaMarcas::Registrar();
  ConsultasBusquedaColores::Registrar();
  ConsultasBusquedaUnidades::Registrar();
}
