#include "seguridad/ui/RegistroFichasSeguridad.h"

#include "fichas/FabricaFichas.h"
#include "seguridad/ui/frmGrupos.h"

void RegistroFichasSeguridad::Registrar() {
  FabricaFichas::Registrar(frmGrupos::kFicha, [](qint32) -> FichaRegistro* { return new frmGrupos; });
}

void RegistrarFichasSeguridad() { RegistroFichasSeguridad::Registrar(); }
