#include "ServiciosMonedas.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "IDatosMonedas.h"

namespace {
ServiciosMonedas* g_servicio = nullptr;
}

void ServiciosMonedas::RefrescarMonedaCompania() {
  if (Aplicacion* a = AplicacionActual::get())
    if (IDatosMonedas* m = a->clsDatosMonedas()) m->RefrescarMonedaCompania();
}

ServiciosMonedas& ServiciosMonedas::actual() {
  static ServiciosMonedas ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosMonedas::establecer(ServiciosMonedas* servicio) { g_servicio = servicio; }
