/*
 * Registers the look-up queries, then a factory function that ignores its argument and returns a
 * new window.
 */
#include "personal/ui/RegistroFichaComisiones.h"

#include "fichas/FabricaFichas.h"
#include "personal/ConsultasBusquedaTablasComisiones.h"
#include "personal/ui/frmComisiones.h"

void RegistroFichaComisiones::Registrar() {
  ConsultasBusquedaTablasComisiones::Registrar();
  FabricaFichas::Registrar(frmComisiones::kFicha, [](qint32) -> FichaRegistro* { return new frmComisiones; });
}
