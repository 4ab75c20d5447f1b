/*
 * Links the companies card's key to a function that builds the form.
 */
#include "seguridad/RegistroFichasSeguridad.h"

#include "fichas/FabricaFichas.h"
#include "seguridad/ui/frmCompania.h"

void RegistrarFichasSeguridad() {
  FabricaFichas::Registrar(frmCompania::kFicha, [](qint32) -> FichaRegistro* { return new frmCompania; });
}
