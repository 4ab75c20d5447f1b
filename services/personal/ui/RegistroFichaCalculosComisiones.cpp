/*
 * Hooks the card into the card factory with a function that ignores its argument and returns a new
 * window.
 */
#include "personal/ui/RegistroFichaCalculosComisiones.h"

#include "fichas/FabricaFichas.h"
#include "personal/ui/frmCalculosComisiones.h"

void RegistroFichaCalculosComisiones::Registrar() {
  FabricaFichas::Registrar(frmCalculosComisiones::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmCalculosComisiones; });
}
