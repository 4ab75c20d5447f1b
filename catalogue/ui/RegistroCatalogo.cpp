/*
 * Gathers the catalogue's registration calls, one or more for each area, in a single function, so
 * that start-up code needs just one call and one header.
 */
#include "ui/RegistroCatalogo.h"

#include "RegistroConsultasCatalogo.h"
#include "codigos/ui/RegistroFichasCodigos.h"
#include "compuestos/ui/RegistroFichasCompuestos.h"
#include "departamentos/ui/RegistroFichasDepartamentos.h"
#include "depositos/ui/RegistroFichasDepositos.h"
#include "historial/ui/RegistroFichaHistorial.h"
#include "items/ui/RegistroFichaCantidades.h"
#include "items/ui/RegistroFichasItems.h"
#include "monedas/ui/RegistroFichasMonedas.h"
#include "precios/ui/RegistroFichaEditarPrecio.h"
#include "precios/ui/RegistroFichasPrecioConsulta.h"
#include "materiaprima/ui/RegistroFichasMateriaPrima.h"
#include "unidades/ui/RegistroFichasUnidades.h"
#include "presentaciones/ui/RegistroFichaPresentaciones.h"
#include "precios/ui/RegistroFichasPrecios.h"
#include "precios/ui/RegistroFichasListasPrecios.h"
#include "precios/ui/RegistroSelectorPrecio.h"
#include "precios/ui/RegistroFichaAjustePrecios.h"
#include "stock/ServiciosInventarioCatalogo.h"

// Each area keeps its own registration function; a new one needs its include above and a call
// here, or its cards stay unknown to the framework through this path. None of the calls has its
// result checked, so this function reports nothing about a registration that did not work.
void RegistrarCatalogo() {
  RegistrarConsultasCatalogo();
  RegistrarFichasCodigos();
  RegistrarFichasDepartamentos();
  RegistrarFichasDepositos();
  RegistrarFichaHistorial();
  RegistrarFichasItems();
  RegistrarFichaCantidades();
  RegistrarFichasMonedas();
  RegistrarFichaEditarPrecio();
  RegistrarFichasUnidades();
  RegistrarFichasMateriaPrima();
  RegistrarFichaPresentaciones();
  // Installs a service through a class method, while the other lines call free registration
  // functions.
  ServiciosInventarioCatalogo::Instalar();
  RegistrarFichasCompuestos();
  RegistrarFichasPrecios();
  RegistrarFichasListasPrecios();
  RegistrarFichasPrecioConsulta();
  RegistrarSelectorPrecio();
  RegistrarFichaAjustePrecios();
}
