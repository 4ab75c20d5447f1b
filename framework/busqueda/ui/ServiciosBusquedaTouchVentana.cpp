/*
 * Supplies the touch search with a new frmBusquedaTouch per request, owned by the caller through
 * unique_ptr, and registers or removes itself as that service.
 */
#include "busqueda/ui/ServiciosBusquedaTouchVentana.h"

#include "busqueda/ui/frmBusquedaTouch.h"

std::unique_ptr<IVentanaBusquedaTouch> ServiciosBusquedaTouchVentana::CrearVentana() {
  return std::make_unique<frmBusquedaTouch>();
}

void ServiciosBusquedaTouchVentana::Instalar() {
  RegistroServicios::Instalar<ServiciosBusquedaTouch>(std::make_shared<ServiciosBusquedaTouchVentana>());
}

// A second call does nothing, as the cast then finds no instance of this class.
void ServiciosBusquedaTouchVentana::Desinstalar() {
  // Leaves alone a touch search someone installed over this one.
  if (std::dynamic_pointer_cast<ServiciosBusquedaTouchVentana>(RegistroServicios::instalado<ServiciosBusquedaTouch>()))
    RegistroServicios::Retirar<ServiciosBusquedaTouch>();
}
