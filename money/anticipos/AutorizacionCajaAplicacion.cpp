#include "anticipos/AutorizacionCajaAplicacion.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"

bool AutorizacionCajaAplicacion::Autorizar(qint32 permiso, bool pedirAutorizacion, QString* autorizadoPor) {
  // Checked in the program's own permission tree, as the group holds it.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(),
                                                         pedirAutorizacion, true, autorizadoPor);
}
