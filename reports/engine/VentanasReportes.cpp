/*
 * Default answers for the report windows: they log what was asked, show nothing, and return false
 * where a result is expected, so a caller sees a question not accepted or a view not shown.
 */
#include "VentanasReportes.h"

#include <QDebug>

bool VentanasReportes::PreguntarModoImpresion(clsZelReportes&, const QString& clave, qint32& modo) {
  qInfo().noquote() << "reportes: sin ventanas, la pregunta del modo de impresión de" << clave << "queda sin aceptar";
  // modo is overwritten even though the answer is false, so callers must go by the result, not by
  // modo.
  modo = 1;
  return false;
}

bool VentanasReportes::MostrarVisor(clsZelReportes&, const QString& clave, ReporteGrafico&, bool) {
  qInfo().noquote() << "reportes: sin ventanas, el visor de" << clave << "no se muestra";
  return false;
}

bool VentanasReportes::MostrarDocumento(clsZelReportes&, const QString& clave, const DocumentoReporte&) {
  qInfo().noquote() << "reportes: sin ventanas, la vista previa de" << clave << "no se muestra";
  return false;
}

void VentanasReportes::VentanaOpciones(clsZelReportes&, qint32, const QString&) {
  qInfo().noquote() << "reportes: sin ventanas, no se abre la configuración de reportes";
}

void VentanasReportes::Lanzador(clsZelReportes&, QObject*, qint32, const QString&, qint32) {
  qInfo().noquote() << "reportes: sin ventanas, no se abre el lanzador de reportes";
}
