/*
 * Asks the application's workstation on each call and keeps no copy of the answer.
 */
#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"

#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

bool ZelC_ConfiguracionesVentana_Touch::SoportaTouch() {
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  return estacion != nullptr && estacion->SoportaTouch();
}
