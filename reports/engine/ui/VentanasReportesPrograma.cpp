/*
 * Routes each window request of the report service to the member object that shows it, or to the
 * base class when no window may appear. Every method applies the same sinVentanas test first, so a
 * window added here needs it too, or an unattended run could stop waiting for an answer.
 */
#include "VentanasReportesPrograma.h"

#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// An express run, or a run nobody attends (batch switches), shows no window.
bool sinVentanas(const clsZelReportes& reportes) { return reportes.ModoExpreso() || ServicioMensajes::desatendido(); }
}  // namespace

bool VentanasReportesPrograma::PreguntarModoImpresion(clsZelReportes& reportes, const QString& clave, qint32& modo) {
  // The qualified name calls the base version directly; an unqualified call would come back to
  // this override and recurse.
  if (sinVentanas(reportes)) return VentanasReportes::PreguntarModoImpresion(reportes, clave, modo);
  return dialogos_.PreguntarModoImpresion(reportes, clave, modo);
}

bool VentanasReportesPrograma::MostrarVisor(clsZelReportes& reportes, const QString& clave, ReporteGrafico& diseno,
                                            bool previsualizar) {
  if (sinVentanas(reportes)) return VentanasReportes::MostrarVisor(reportes, clave, diseno, previsualizar);
  return visor_.MostrarVisor(reportes, clave, diseno, previsualizar);
}

bool VentanasReportesPrograma::MostrarDocumento(clsZelReportes& reportes, const QString& clave,
                                                const DocumentoReporte& documento) {
  if (sinVentanas(reportes)) return VentanasReportes::MostrarDocumento(reportes, clave, documento);
  return visor_.MostrarDocumento(reportes, clave, documento);
}

void VentanasReportesPrograma::VentanaOpciones(clsZelReportes& reportes, qint32 pestana, const QString& reporte) {
  if (sinVentanas(reportes)) return VentanasReportes::VentanaOpciones(reportes, pestana, reporte);
  visor_.VentanaOpciones(reportes, pestana, reporte);
}

void VentanasReportesPrograma::Lanzador(clsZelReportes& reportes, QObject* padre, qint32 codigoCategoria,
                                        const QString& busqueda, qint32 codigoReporte) {
  if (sinVentanas(reportes))
    return VentanasReportes::Lanzador(reportes, padre, codigoCategoria, busqueda, codigoReporte);
  lanzador_.Lanzador(reportes, padre, codigoCategoria, busqueda, codigoReporte);
}

bool VentanasReportesPrograma::Abrir(clsZelReportes& reportes, const QString& ventana, const QString& clave) {
  if (sinVentanas(reportes)) return VentanasReportes::Abrir(reportes, ventana, clave);
  // The first helper to return true ends the search. dialogos_ goes first as the one that
  // overrides Abrir; it passes window names other than its own to the base class, and the other
  // two inherit the base answer.
  return dialogos_.Abrir(reportes, ventana, clave) || visor_.Abrir(reportes, ventana, clave) ||
         lanzador_.Abrir(reportes, ventana, clave);
}
