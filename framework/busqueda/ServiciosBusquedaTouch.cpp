#include "busqueda/ServiciosBusquedaTouch.h"

#include <atomic>

namespace {
std::atomic<ServiciosBusquedaTouch*> g_servicio{nullptr};
}

std::unique_ptr<IVentanaBusquedaTouch> ServiciosBusquedaTouch::CrearVentana() { return nullptr; }

ServiciosBusquedaTouch& ServiciosBusquedaTouch::actual() {
  static ServiciosBusquedaTouch ninguno;
  ServiciosBusquedaTouch* s = g_servicio.load();
  return s ? *s : ninguno;
}

void ServiciosBusquedaTouch::establecer(ServiciosBusquedaTouch* servicio) { g_servicio.store(servicio); }
