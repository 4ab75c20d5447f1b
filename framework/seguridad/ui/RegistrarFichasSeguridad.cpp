/*
 * Registers a creator for the permission editor, which yields no card while there is no
 * application database.
 */
#include "seguridad/ui/RegistrarFichasSeguridad.h"

#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "seguridad/ui/frmPermisos.h"

void RegistrarFichasSeguridad() {
  FabricaFichas::Registrar(frmPermisos::kFicha, [](qint32) -> FichaRegistro* {
    clsDB* db = Core::BaseDatosAplicacion();
    return db ? new frmPermisos(*db) : nullptr;
  });
}
