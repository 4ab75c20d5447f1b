/*
 * Reads the drawer printer's queue and emulation from the running program's options; without a
 * program or option manager the queue stays empty and the emulation 1.
 */
#include "perifericos/AjustesGaveta.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "opciones/clsOpcionManager.h"

AjustesGaveta AjustesGaveta::Leer() {
  AjustesGaveta a;
  Aplicacion* app = AplicacionActual::get();
  if (!app || !app->clsOpcionManager()) return a;
  a.impresora = app->clsOpcionManager()->TextoOpcion(eGaveta_Impresora_Seleccionar).trimmed();
  a.emulacion = app->clsOpcionManager()->NumeroOpcion(eGaveta_Impresora_Emulacion);
  return a;
}
