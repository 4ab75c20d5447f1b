#include "ServiciosCorreoReportes.h"

#include "ServicioVecino.h"

bool ServiciosCorreoReportes::EnviarCorreo(QWidget*, const CorreoReporte&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El envío de correo"));
}
