#include "VentanasVisorOpciones.h"

#include <QApplication>
#include <QDebug>

#include "engine/clsZelReportes.h"
#include "frmOpcionReporte.h"
#include "frmVisorReporte.h"

bool VentanasVisorOpciones::MostrarVisor(clsZelReportes& reportes, const QString& clave, ReporteGrafico& diseno,
                                         bool previsualizar) {
  return Visor(reportes, clave, diseno, previsualizar);
}

bool VentanasVisorOpciones::MostrarDocumento(clsZelReportes& reportes, const QString& clave,
                                             const DocumentoReporte& documento) {
  return VistaDocumento(reportes, clave, documento);
}

void VentanasVisorOpciones::VentanaOpciones(clsZelReportes& reportes, qint32 pestana, const QString& reporte) {
  Opciones(reportes, pestana, reporte);
}

bool VentanasVisorOpciones::VistaDocumento(clsZelReportes& reportes, const QString& clave,
                                           const DocumentoReporte& documento) {
  frmVisorReporte visor(QApplication::activeWindow());
  visor.SetClase(reportes);
  // A document of no configured report (labels), or one its caller named,
  // is shown under its own name.
  if (!visor.LlenarConfig(clave) || !reportes.NombreVista().isEmpty()) visor.MostrarNombre(documento.nombre);
  visor.FijarDocumento(&documento);
  visor.exec();
  return true;
}

bool VentanasVisorOpciones::Visor(clsZelReportes& reportes, const QString& clave, ReporteGrafico& diseno,
                                  bool previsualizar) {
  frmVisorReporte visor(QApplication::activeWindow());
  visor.SetClase(reportes);
  if (!visor.LlenarConfig(clave)) {
    qWarning().noquote() << "reportes: no hay configuración para" << clave;
    return false;
  }
  // A text its caller laid out goes by the caller's title.
  if (const QString propio = reportes.NombreVista(); !propio.isEmpty()) visor.MostrarNombre(propio);
  visor.ReporteGerencial = clsZelReportes::EsReporteResumenDiario(clave);
  visor.FijarDiseno(&diseno);
  visor.FijarImpresora();
  if (previsualizar) {
    visor.exec();
    return true;
  }
  // Printed straight away, without the print dialog; true only when the
  // job was handed to the printer.
  return visor.ImprimirReporteDirecto(false);
}

void VentanasVisorOpciones::Opciones(clsZelReportes& reportes, qint32 pestana, const QString& reporte) {
  // The service checked the right already; a caller that did not gets nothing.
  if (!reportes.PermisoConfigReportes()) {
    qInfo().noquote() << "reportes: sin permiso de configuración, no se abre la ventana de opciones";
    return;
  }
  frmOpcionReporte ventana(QApplication::activeWindow());
  ventana.ClasePadre(&reportes);
  if (!ventana.Local_PrepararForm()) return;
  ventana.SeleccionarPestana(pestana);
  ventana.SeleccionarPrimero();
  if (!reporte.isEmpty()) ventana.UbicarFichaReportes(reporte);
  ventana.liInformes_Click();
  ventana.exec();
}
