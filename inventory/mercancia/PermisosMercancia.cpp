/*
 * Builds a rights check that looks up the security service and the user's name afresh at each
 * call, so it follows a change of user.
 */
#include "mercancia/PermisosMercancia.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"

PermisosMercancia::Verificar PermisosMercancia::DelUsuarioActual() {
  return [](qint32 permiso) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(
        permiso, UsuarioActual::nombre(), QStringLiteral("INVENTARIO"), false, false);
  };
}
