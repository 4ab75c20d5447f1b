/*
 * Installs one shared SelectorPrecioVentana, with no database given, as the ISelectorPrecio
 * service.
 */
#include "precios/ui/RegistroSelectorPrecio.h"

#include "precios/ui/SelectorPrecioVentana.h"

void RegistrarSelectorPrecio() {
  RegistroServicios::Instalar<ISelectorPrecio>(std::make_shared<SelectorPrecioVentana>());
}
