/*
 * Reports the scheduled appointments as unavailable; the owner goes unused.
 */
#include "clinica/ui/VentanasClinica.h"

#include "ServicioVecino.h"

void VentanasClinica::AbrirCitasEspecialista(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("Las citas programadas"));
}
