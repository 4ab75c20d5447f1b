/*
 * Passes the lines' questions about rights, the workstation and the user on to the application's
 * services, keeping nothing between calls.
 */
#include "renglones/EntornoRenglonServicio.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

bool EntornoRenglonServicio::PermisoAutorizado(qint32 permiso, QString& autorizadoPor) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), true, true, &autorizadoPor);
}

bool EntornoRenglonServicio::SrvPermitirGuardarOrdenSinRenglones() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  // Without a workstation the leave is refused.
  return ws && ws->SrvPermitirGuardarOrdenSinRenglones();
}

QString EntornoRenglonServicio::UsuarioActual() { return ::UsuarioActual::nombre(); }
