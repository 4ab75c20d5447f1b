/*
 * Raises the notice for both uses, the options window and the export by firm, and runs neither.
 */
#include "ServiciosImpExp.h"

#include "ServicioVecino.h"

bool ServiciosImpExp::VentanaImpExp(const QString&, QWidget*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La importación y exportación de datos"));
}
