/*
 * Fills the part of the environment that both transfer windows share. Database, session,
 * inventory, workstation right and report service are taken once, at the call; the permission,
 * user, search and card hooks look their service up each time they run.
 */
#include "EntornoComunTraslado.h"

#include "FiltroBusqueda.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

namespace {
constexpr qint32 kFichaItems = 2;
}

void EntornoComunTraslado::LlenarDeLaAplicacion(EntornoComunTraslado& e) {
  e.db = Core::BaseDatosAplicacion();
  e.sesion = SesionCaja::DeLaAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  // A company without an inventory code leaves the value already in e, "DEF" by default.
  if (!c.Inv.isEmpty()) e.inventario = c.Inv;
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.confirmarUsuarioDEF = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->ConfirmarUsoUsuarioDEF(); };
  // Without a workstation object the flag keeps its earlier value, true by default, so transfers
  // are allowed.
  if (const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion()) e.estacionTraslados = estacion->HT();
  e.reportes = Servicio<IServicioReportes>();
  e.buscarItem = [](QWidget* dueno, const QString& texto) {
    auto busqueda = RegistroServicios::obtener<ServiciosBusquedaFichas>();
    ServiciosBusquedaFichas::PeticionBusqueda p;
    p.sql = busqueda->CadenaBusquedaFicha(kFichaItems, QString(), true, texto, {}, {}, {}, {});
    p.origen = dueno;
    QString elegido;
    // An empty query returns before the window opens; the caller sees the same empty code as when
    // the window reports no choice.
    if (p.sql.isEmpty() || !busqueda->MostrarVentanaBusqueda(p, elegido, nullptr)) return QString();
    return elegido;
  };
  e.abrirItem = [](QWidget* dueno, const QString& item) {
    PeticionFicha p;
    p.numero = kFichaItems;
    p.clave = item;
    p.registroUnico = true;
    p.padre = dueno;
    RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p);
  };
}
