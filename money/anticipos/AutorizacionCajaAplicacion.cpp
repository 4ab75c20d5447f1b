#include "anticipos/AutorizacionCajaAplicacion.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"

bool AutorizacionCajaAplicacion::Autorizar(qint32 permiso, bool pedirAutorizacion, QString* autorizadoPor) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QStringLiteral("CAJA"),
                                                         pedirAutorizacion, true, autorizadoPor);
}
