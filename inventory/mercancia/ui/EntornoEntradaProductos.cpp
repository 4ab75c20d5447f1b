#include "mercancia/ui/EntornoEntradaProductos.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "caja/SesionCaja.h"
#include "nucleo/Core.h"

EntornoEntradaProductos EntornoEntradaProductos::DeLaAplicacion() {
  EntornoEntradaProductos e;
  e.db = Core::BaseDatosAplicacion();
  const SesionCaja sesion = SesionCaja::DeLaAplicacion();
  e.idEstacion = sesion.idEstacion;
  e.ahora = [sesion] { return sesion.Ahora(); };
  const QString inv = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().Inv;
  if (!inv.isEmpty()) e.inventario = inv;
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.enDesarrollo = qEnvironmentVariableIsSet("VELMORA_DESARROLLO");
  return e;
}
