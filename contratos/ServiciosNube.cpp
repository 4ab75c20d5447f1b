/*
 * Default answers for the cloud exchange and synchronisation windows. Actions that would open a
 * window tell the user through ServicioVecino, while the capability and batch calls only leave a
 * note in ObservadorRespaldos and touch no database.
 */
#include "ServiciosNube.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

namespace {
// Each of these two texts serves two methods, so a change of wording reaches both notices.
const QString kIntercambio = QStringLiteral("La conexión con el servidor VelmoraCloud");
const QString kSincronizacion = QStringLiteral("La sincronización con VelmoraCloud");
}  // namespace

bool ServiciosNube::ProbarInicioDeSesion(QWidget*) { return ServicioVecino::avisarNoDisponible(kIntercambio); }
void ServiciosNube::DescargarCorteInventario(QWidget*) { ServicioVecino::avisarNoDisponible(kIntercambio); }

bool ServiciosNube::RefrescarCapacidades(const QString&, const QString&, bool& perteneceAOrganizacion,
                                         bool& homologado) {
  ObservadorRespaldos::anotar("ServiciosNube::RefrescarCapacidades");
  // Both flags are written even though the call fails, so a caller that passed uninitialised
  // variables still reads false.
  perteneceAOrganizacion = homologado = false;
  return false;
}

void ServiciosNube::ProcesarVCloudHomologar(QWidget*) { ServicioVecino::avisarNoDisponible(kSincronizacion); }
void ServiciosNube::ProcesarVCloudMontarHistorico(QWidget*) { ServicioVecino::avisarNoDisponible(kSincronizacion); }

bool ServiciosNube::ExportarTablaSimple(const QString&, const QString&, const QStringList&, QWidget*,
                                        const QString&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La exportación a bases de datos externas"));
}
qint32 ServiciosNube::ObtenerLoteAbierto(clsDB&, const QString&, const QString&) {
  ObservadorRespaldos::anotar("ServiciosNube::ObtenerLoteAbierto");
  return 0;
}
void ServiciosNube::AbrirNuevoLote(clsDB&, const QString&, const QString&) {
  ObservadorRespaldos::anotar("ServiciosNube::AbrirNuevoLote");}
