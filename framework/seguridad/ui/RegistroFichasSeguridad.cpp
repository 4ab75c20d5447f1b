/*
 * Registers the security look-up queries and a creator for each of four cards; a creator builds a
 * new card on every call. Only the permission editor is handed the database, so its creator gives
 * null without one; the others are built with no arguments.
 */
#include "seguridad/ui/RegistroFichasSeguridad.h"

#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "seguridad/ConsultasBusquedaSeguridad.h"
#include "seguridad/ui/frmCompania.h"
#include "seguridad/ui/frmGrupos.h"
#include "seguridad/ui/frmPermisos.h"
#include "seguridad/ui/frmUsuarios.h"

void RegistroFichasSeguridad::Registrar() {
  ConsultasBusquedaSeguridad::Registrar();
  FabricaFichas::Registrar(frmGrupos::kFicha, [](qint32) -> FichaRegistro* { return new frmGrupos; });
  FabricaFichas::Registrar(frmPermisos::kFicha, [](qint32) -> FichaRegistro* {
    clsDB* db = Core::BaseDatosAplicacion();
    return db ? new frmPermisos(*db) : nullptr;
  });
  FabricaFichas::Registrar(frmUsuarios::kFicha, [](qint32) -> FichaRegistro* { return new frmUsuarios; });
  FabricaFichas::Registrar(frmCompania::kFicha, [](qint32) -> FichaRegistro* { return new frmCompania; });
}

void RegistrarFichasSeguridad() { RegistroFichasSeguridad::Registrar(); }
