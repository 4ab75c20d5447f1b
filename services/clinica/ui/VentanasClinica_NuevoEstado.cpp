#include "clinica/ui/VentanasClinica.h"

#include "ServicioVecino.h"

void VentanasClinica::NuevoEstadoOdontograma(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El registro de estados del odontograma"));
}
