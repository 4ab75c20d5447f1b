#include "clinica/ui/VentanasClinica.h"

#include "ServicioVecino.h"

bool VentanasClinica::AbrirFichaClinica(const QString&, const QString&, QWidget*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ficha clínica"));
}
