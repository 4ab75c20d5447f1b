#include "EntornoTraslado.h"

#include <QInputDialog>
#include <QVariant>

#include "FiltroBusqueda.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "busqueda/basVentanaBusqueda.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

namespace {
constexpr qint32 kFichaItems = 2;
}

EntornoTraslado EntornoTraslado::DeLaAplicacion() {
  EntornoTraslado e;
  e.db = Core::BaseDatosAplicacion();
  e.sesion = SesionCaja::DeLaAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  if (!c.Inv.isEmpty()) e.inventario = c.Inv;
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.confirmarUsuarioDEF = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->ConfirmarUsoUsuarioDEF(); };
  if (const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion()) e.estacionTraslados = estacion->HT();
  e.esServidorWeb = [] { return Servicio<ServiciosNube>()->EsServidorVWeb(); };
  e.reportes = Servicio<IServicioReportes>();
  e.mostrarBusqueda = [db = e.db](QWidget* dueno, const QString& titulo, const QString& sql) {
    ArgumentosVentanaBusqueda a;
    a.vSQL = sql;
    a.FormOrigen = dueno;
    a.TituloVentana = titulo;
    a.MostrarSiempre = true;
    a.db = db;
    ResultadoVentanaBusqueda r;
    basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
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
  e.elegirInventarioExterno = [](QWidget* dueno, const QStringList& inventarios) {
    bool ok = false;
    const QString i = QInputDialog::getItem(dueno, QStringLiteral("Seleccionar Inventario"),
                                            QStringLiteral("Seleccionar Inventario de la Base de Datos Externa"),
                                            inventarios, 0, false, &ok);
    return ok ? i : QString();
  };
  return e;
}
