#include "clinica/ui/VentanasClinica.h"

#include "ServicioVecino.h"

void VentanasClinica::AbrirHistorialClinico(const QString&, const QString&, QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El historial clínico"));
}
