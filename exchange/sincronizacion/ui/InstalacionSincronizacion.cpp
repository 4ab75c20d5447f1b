#include "sincronizacion/ui/InstalacionSincronizacion.h"

#include <memory>

#include "LecturaAsincrona.h"
#include "InstalacionSobre.h"
#include "RegistroServicios.h"
#include "TransferenciaBLOB.h"
#include "clsDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/ui/frmProgresoConexionVWEBFormulario.h"
#include "nucleo/Core.h"
#include "preguntas/PreguntasDocumento.h"
#include "sincronizacion/AsignacionLotesMovimientos.h"
#include "sincronizacion/HomologacionCodigos.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/ui/LecturaAsincronaVentana.h"
#include "sincronizacion/ui/ServiciosCuentasSincronizacion.h"
#include "sincronizacion/ui/ServiciosMantenimientoSincronizacion.h"
#include "sincronizacion/ui/ServiciosNubeSincronizacion.h"
#include "sincronizacion/ui/ServiciosSincronizacionVentana.h"
#include "sincronizacion/ui/TransferenciaBLOBVentana.h"
#include "sincronizacion/ui/frmDBExterno.h"

void InstalacionSincronizacion::Instalar() {
  CuerposSincronizacion::InstalarTodos();
  // Large fields moved to and from files show their progress window.
  static TransferenciaBLOBVentana transferencia;
  TransferenciaBLOB::Instalar(&transferencia);
  // The package of the program update and the lists asked to fill
  // asynchronously are read behind the waiting window.
  static LecturaAsincronaVentana lectura;
  LecturaAsincrona::Instalar(&lectura);
  InstalarSobre<ServiciosSincronizacion>([](std::shared_ptr<ServiciosSincronizacion> anterior) {
    return std::make_shared<ServiciosSincronizacionVentana>(std::move(anterior));
  });
  RegistroServicios::Instalar<ServiciosMantenimientoInventario>(
      std::make_shared<ServiciosMantenimientoSincronizacion>());
  InstalarSobre<ServiciosNube>([](std::shared_ptr<ServiciosNube> anterior) {
    return std::make_shared<ServiciosNubeSincronizacion>(std::move(anterior));
  });
  InstalarSobre<ServiciosCuentas>([](std::shared_ptr<ServiciosCuentas> anterior) {
    return std::make_shared<ServiciosCuentasSincronizacion>(std::move(anterior));
  });
  // The homologation tells the cloud service through the exchange's
  // progress window, once its transaction has ended.
  HomologacionCodigos::EstablecerNotificador([] {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    frmProgresoConexionVWEBFormulario aviso(*db, ContextoConexionVWEB::DeLaSesion(*db));
    aviso.PrepararNotificarHomologacion();
    aviso.exec();
    return aviso.huboHomologacionNotificadaOK();
  });
  // The lot of the past movements to stamp, asked as the documents ask.
  AsignacionLotesMovimientos::EstablecerPedirNumero([](qint32& numero) {
    return PreguntasDocumento().PedirNumeroEntero(numero, 0, QStringLiteral("Favor indique el número del lote"));
  });
  // Card 50 sends its groups and permissions through the window.
  frmDBExterno::EnvioGruposPermisos() = [](const QString& idDBExterna, QWidget* dueno) {
    ServiciosSincronizacion::Proceso p;
    p.codigo = ServiciosSincronizacion::kGruposPermisos;
    p.titulo = QStringLiteral("Copiar Permisos a Base de Datos Externa...");
    p.modoExpreso = true;
    p.idDBExterna = idDBExterna;
    p.propietario = dueno;
    return RegistroServicios::obtener<ServiciosSincronizacion>()->EjecutarProceso(p);
  };
}
