#include "servicios/ServiciosMonedasNucleo.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "IDatosMonedas.h"

namespace {
IDatosMonedas* monedas() {
  Aplicacion* a = AplicacionActual::get();
  return a ? a->clsDatosMonedas() : nullptr;
}
}  // namespace

void ServiciosMonedasNucleo::RefrescarMonedaCompania() {
  if (IDatosMonedas* m = monedas()) m->RefrescarMonedaCompania();
}

QString ServiciosMonedasNucleo::MonedaActual() const {
  IDatosMonedas* m = monedas();
  return m ? m->MonedaActual() : QString();
}
