#include "cuentas/DerechosCuenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

const DerechosCuenta& DerechosCuenta::De(ClaseCuenta clase) {
  static const DerechosCuenta cobrar{164, 25031, 25030, 570, 571};
  static const DerechosCuenta pagar{558, 560, 559, 572, 573};
  static const DerechosCuenta personal{563, 565, 564, 574, 575};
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
