/*
 * Raises the not-available notice and opens no window; the owner is ignored.
 */
#include "ServiciosColector.h"

#include "ServicioVecino.h"

void ServiciosColector::VentanaAdquirir(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La adquisición desde el colector de datos"));
}
