#include "servicios/ServiciosMonedasNucleo.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "IDatosMonedas.h"

void ServiciosMonedasNucleo::RefrescarMonedaCompania() {
  if (Aplicacion* a = AplicacionActual::get())
    if (IDatosMonedas* m = a->clsDatosMonedas()) m->RefrescarMonedaCompania();
}
