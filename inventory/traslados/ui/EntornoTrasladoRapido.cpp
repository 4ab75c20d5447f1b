#include "EntornoTrasladoRapido.h"

#include "DialogoUnidadTraslado.h"
#include "FiltroBusqueda.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "campos/ReglasCampos.h"
#include "codigos/ResolucionCodigoItem.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "stock/MantenimientoCantidades.h"

namespace {
constexpr qint32 kFichaItems = 2;
}

EntornoTrasladoRapido EntornoTrasladoRapido::DeLaAplicacion() {
  EntornoTrasladoRapido e;
  e.db = Core::BaseDatosAplicacion();
  e.sesion = SesionCaja::DeLaAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  if (!c.Inv.isEmpty()) e.inventario = c.Inv;
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.confirmarUsuarioDEF = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->ConfirmarUsoUsuarioDEF(); };
  if (const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion()) e.estacionTraslados = estacion->HT();
  e.reportes = Servicio<IServicioReportes>();
  e.resolverCodigo = [db = e.db](CodigoItemResuelto& r, const QString& inv) {
    ResolucionCodigoItem::ResolverCodigoItem(r, inv, nullptr, false, false, db);
  };
  e.acomodarCodigo = [db = e.db](const QString& codigo) {
    return ReglasCampos::acomodarCodigo(codigo, ResolucionCodigoItem::ObtenerLongitudCodigoItem(db));
  };
  e.elegirUnidad = [](QWidget* dueno, const QString& idItem, const QList<PresentacionDisponible>& unidades) {
    return DialogoUnidadTraslado::Elegir(dueno, idItem, unidades);
  };
  e.buscarItem = [](QWidget* dueno, const QString& texto) {
    auto busqueda = RegistroServicios::obtener<ServiciosBusquedaFichas>();
    ServiciosBusquedaFichas::PeticionBusqueda p;
    p.sql = busqueda->CadenaBusquedaFicha(kFichaItems, QString(), true, texto, {}, {}, {}, {});
    p.origen = dueno;
    QString elegido;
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
  e.sincronizarCantidades = [](QWidget* dueno, const QString& usuario) {
    MantenimientoCantidades::SincronizarCantidades(false, dueno, true, usuario);
  };
  return e;
}
