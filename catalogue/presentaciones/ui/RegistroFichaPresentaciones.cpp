/*
 * Registers with FabricaFichas, under kFicha, a function that makes a new frmUnidadesItems and
 * ignores its argument.
 */
#include "presentaciones/ui/RegistroFichaPresentaciones.h"

#include "fichas/FabricaFichas.h"
#include "presentaciones/ui/frmUnidadesItems.h"

void RegistrarFichaPresentaciones() {
  FabricaFichas::Registrar(frmUnidadesItems::kFicha, [](qint32) -> FichaRegistro* { return new frmUnidadesItems; });
}
