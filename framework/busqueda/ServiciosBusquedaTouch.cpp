/*
 * The default factory supplies no window, so callers must handle nullptr.
 */
#include "busqueda/ServiciosBusquedaTouch.h"

std::unique_ptr<IVentanaBusquedaTouch> ServiciosBusquedaTouch::CrearVentana() { return nullptr; }
