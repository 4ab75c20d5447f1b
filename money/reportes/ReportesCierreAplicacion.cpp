/*
 * Collects the running program's database, session, text width and installed services after a
 * closing, and passes them to a ReportesCierreJornada that lives for that one call and does the
 * printing.
 */
#include "reportes/ReportesCierreAplicacion.h"

#include "RegistroServicios.h"
#include "caja/DialogosCajaAplicacion.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/IReportesExpreso.h"
#include "reportes/IVistaTextoCaja.h"
#include "reportes/ReportesCierreJornada.h"

void ReportesCierreAplicacion::TrasCerrar(const QString& idCaja, qint32 idJornada) {
  clsDB* db = Core::BaseDatosAplicacion();
  // With no application database nothing is printed, and the caller gets no sign of it.
  if (!db) return;
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  const int ancho = estacion ? estacion->AnchoDocumentosTextoPlano() : clsEstacionDeTrabajo::kAnchoMinimoTextoPlano;
  // The {} is the report service, left null here, so the report goes the way ReportesCaja takes
  // without one.
  ReportesCierreJornada(*db, SesionCaja::DeLaAplicacion(), ancho, Servicio<IImpresoraNoFiscalCaja>(),
                        Servicio<IReportesExpreso>(), {}, Servicio<IVistaTextoCaja>(),
                        std::make_shared<DialogosCajaAplicacion>())
      .TrasCerrar(idCaja, idJornada);
}

void InstalarReportesCaja() {
  RegistroServicios::Instalar<IReportesCierre>(std::make_shared<ReportesCierreAplicacion>());
}
