/*
 * Registers with FabricaFichas a factory that creates a new frmGenerarPreAsiento on each call,
 * ignoring its numeric argument.
 */
#include "asientos/ui/RegistroFichaGenerarPreAsiento.h"

#include "asientos/ui/frmGenerarPreAsiento.h"
#include "fichas/FabricaFichas.h"

void RegistrarFichaGenerarPreAsiento() {
  FabricaFichas::Registrar(frmGenerarPreAsiento::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmGenerarPreAsiento; });
}
