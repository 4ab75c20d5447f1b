#include "cuentas/PermisosPagoCuenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"

namespace {
qint32 porClase(ClaseCuenta c, qint32 cobrar, qint32 pagar, qint32 personal) {
  switch (c) {
    case ClaseCuenta::Cobrar:
      return cobrar;
    case ClaseCuenta::Pagar:
      return pagar;
    case ClaseCuenta::Personal:
      return personal;
  }
  return 0;
}
}  // namespace

qint32 PermisosPagoCuenta::PagoPorCaja(ClaseCuenta c) { return porClase(c, 570, 572, 574); }
qint32 PermisosPagoCuenta::PagoPorBanco(ClaseCuenta c) { return porClase(c, 571, 573, 575); }
qint32 PermisosPagoCuenta::Credito(ClaseCuenta c) { return porClase(c, 25031, 560, 565); }

bool PermisosPagoCuenta::Tiene(qint32 permiso) {
  return permiso > 0 && Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), false, false);
}
