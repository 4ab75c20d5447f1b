/*
 * Takes the route and credit permission numbers from the table in PermisosCuenta and asks the
 * security service about a number for the logged-in user; 0 is refused without asking.
 */
#include "cuentas/PermisosPagoCuenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cuentas/PermisosCuenta.h"


qint32 PermisosPagoCuenta::PagoPorCaja(ClaseCuenta c) { return PermisosCuenta::NumerosDe(c).pagoPorCaja; }
qint32 PermisosPagoCuenta::PagoPorBanco(ClaseCuenta c) { return PermisosCuenta::NumerosDe(c).pagoPorBanco; }
qint32 PermisosPagoCuenta::Credito(ClaseCuenta c) { return PermisosCuenta::NumerosDe(c).notaCredito; }

bool PermisosPagoCuenta::Tiene(qint32 permiso) {
  return permiso > 0 && Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), false, false);
}
