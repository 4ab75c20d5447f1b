/*
 * Fills the scanner window's environment from the running program: database, workstation, clock,
 * inventory, rights and barcode reader. The rights and reader functions look their service up when
 * called, while the other values are taken once, here.
 */
#include "mercancia/ui/EntornoEntradaProductos.h"

#include "ILectorBarras.h"
#include "RegistroServicios.h"
#include "ServiciosIdentificacion.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "caja/SesionCaja.h"
#include "mercancia/ui/LectorBarrasTeclado.h"
#include "nucleo/Core.h"

std::unique_ptr<ILectorBarras> EntornoEntradaProductos::LectorDeLaAplicacion(QWidget* ventana) {
  // An empty pointer from the service means no reader was created, so the keyboard reader takes
  // over.
  std::unique_ptr<ILectorBarras> l = RegistroServicios::obtener<ServiciosIdentificacion>()->CrearLectorBarras(ventana);
  if (l) return l;
  return std::make_unique<LectorBarrasTeclado>(ventana);
}

EntornoEntradaProductos EntornoEntradaProductos::DeLaAplicacion() {
  EntornoEntradaProductos e;
  e.db = Core::BaseDatosAplicacion();
  const SesionCaja sesion = SesionCaja::DeLaAplicacion();
  e.idEstacion = sesion.idEstacion;
  // The session is captured by copy because the local one ends with this function.
  e.ahora = [sesion] { return sesion.Ahora(); };
  const QString inv = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().Inv;
  // An empty inventory code leaves the structure's default "DEF" in place.
  if (!inv.isEmpty()) e.inventario = inv;
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.crearLector = &EntornoEntradaProductos::LectorDeLaAplicacion;
  e.enDesarrollo = qEnvironmentVariableIsSet("VELMORA_DESARROLLO");
  return e;
}
