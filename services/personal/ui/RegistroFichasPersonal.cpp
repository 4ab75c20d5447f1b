/*
 * Gives the card factory a function that returns a new window for the personal role terms.
 */
#include "personal/ui/RegistroFichasPersonal.h"

#include "fichas/FabricaFichas.h"
#include "personal/ui/frmRolesPersonalizados.h"

void RegistroFichasPersonal::Registrar() {
  FabricaFichas::Registrar(frmRolesPersonalizados::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmRolesPersonalizados; });
}
