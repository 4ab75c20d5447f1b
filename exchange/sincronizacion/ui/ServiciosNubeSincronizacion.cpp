/*
 * Runs three cloud operations as synchronisation processes and hands them to the earlier service
 * while their process is not registered. The two vCloud operations go through procesar and the
 * registered ServiciosSincronizacion. The table export opens frmSincronizacion itself, because its
 * destination has to be settled in the preparation step.
 */
#include "sincronizacion/ui/ServiciosNubeSincronizacion.h"

#include <QWidget>

#include "ServiciosSincronizacion.h"
#include "nucleo/Core.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/ui/frmSincronizacion.h"

void ServiciosNubeSincronizacion::procesar(qint32 codigo, QWidget* propietario,
                                           void (ServiciosNube::*sinProceso)(QWidget*)) {
  ServiciosSincronizacion::Proceso p;
  p.codigo = codigo;
  p.propietario = propietario;
  bool disponible = false;
  Servicio<ServiciosSincronizacion>()->EjecutarProceso(p, &disponible);
  // Only an unavailable process goes to the earlier service. One that was available and failed is
  // not tried again there, as the result of EjecutarProceso is not looked at. The call through the
  // member pointer is still virtual, so an override in the earlier service is the one that runs.
  if (!disponible) (base().*sinProceso)(propietario);
}

void ServiciosNubeSincronizacion::ProcesarVCloudHomologar(QWidget* propietario) {
  procesar(CodigoProceso::HomologarVCloud, propietario, &ServiciosNube::ProcesarVCloudHomologar);
}

void ServiciosNubeSincronizacion::ProcesarVCloudMontarHistorico(QWidget* propietario) {
  procesar(CodigoProceso::MontarHistoricoVCloud, propietario, &ServiciosNube::ProcesarVCloudMontarHistorico);
}

bool ServiciosNubeSincronizacion::ExportarTablaSimple(const QString& titulo, const QString& tabla,
                                                      const QStringList& claves, QWidget* propietario,
                                                      const QString& idDBExterna) {
  CuerposSincronizacion::InstalarTodos();
  if (!CuerposSincronizacion::Buscar(CodigoProceso::ExportarTablaSimple))
    return base().ExportarTablaSimple(titulo, tabla, claves, propietario, idDBExterna);
  // The destination is opened (or chosen) before anything is shown: a
  // connection that does not open shows no window.
  return frmSincronizacion::Ejecutar(titulo, true, propietario, [&](ProcesoSincronizacion& p) {
    if (idDBExterna.isEmpty()) {
      if (!p.SolicitarDBExterna()) return false;
    } else {
      p.DestinoDB(idDBExterna);
      if (!p.ConexionOK()) return false;
    }
    p.ProcesarExportar_TablaSimple(tabla, claves, propietario);
    return true;
  });
}
