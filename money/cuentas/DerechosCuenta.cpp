/*
 * Maps an account kind to its permission numbers and puts them to the security service. The
 * numbers are copied from PermisosCuenta on the first call into tables that last as long as the
 * program, so the references De hands out stay valid. PuedePagar takes the numbers from that map
 * and is satisfied by either payment route.
 */
#include "cuentas/DerechosCuenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cuentas/PermisosCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

const DerechosCuenta& DerechosCuenta::De(ClaseCuenta clase) {
  // One table of numbers for every service of the accounts: the statement's.
  static const auto de = [](ClaseCuenta c) {
    const PermisosCuenta::Numeros& n = PermisosCuenta::NumerosDe(c);
    return DerechosCuenta{n.acceso, n.notaCredito, n.notaDebito, n.pagoPorCaja, n.pagoPorBanco};
  };
  static const DerechosCuenta cobrar = de(ClaseCuenta::Cobrar);
  static const DerechosCuenta pagar = de(ClaseCuenta::Pagar);
  static const DerechosCuenta personal = de(ClaseCuenta::Personal);
  switch (clase) {
    case ClaseCuenta::Cobrar:
      return cobrar;
    case ClaseCuenta::Pagar:
      return pagar;
    case ClaseCuenta::Personal:
      break;
  }
  return personal;
}

bool DerechosCuenta::Tiene(qint32 permiso, const QString& usuario) {
  // A right left at 0, the fields' default, is refused here without asking the service.
  if (permiso <= 0) return false;
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, usuario, QString(), false, false);
}

bool DerechosCuenta::PuedePagar(ClaseCuenta clase, const QString& usuario) {
  const DerechosCuenta& d = De(clase);
  return Tiene(d.PagoPorCaja, usuario) || Tiene(d.PagoPorBanco, usuario);
}

QString DerechosCuenta::TextoPermisoDenegado() {
  return QString::fromUtf8("No tiene permiso para realizar esta función");
}

void DerechosCuenta::AvisarPermisoDenegado() {
  ServicioMensajes::MsgBox(TextoPermisoDenegado(), vb::Exclamation, Seguridad::NombreProducto());
}
