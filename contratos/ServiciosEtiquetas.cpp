/*
 * Answers the configuration window, the print dialog and single-label printing with a notice; the
 * dialog leaves the caller's options as they were.
 */
#include "ServiciosEtiquetas.h"

#include "ServicioVecino.h"

void ServiciosEtiquetas::FormConfigurar(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La configuración de etiquetas"));
}

bool ServiciosEtiquetas::VentanaImprimirEtiquetas(QWidget*, Opciones&, qint32, bool) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de etiquetas"));
}

// Doesn't pass through VentanaImprimirEtiquetas, so overriding that method alone leaves this
// notice in place.
void ServiciosEtiquetas::ImprimirSimpleItem(QWidget*, const QString&, const QString&, const QString&, qint32) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de etiquetas"));
}
