/*
 * Sends no mail: the unattended check answers false without a notice, while an attempt to send
 * raises one.
 */
#include "ServiciosCorreoReportes.h"

#include "ServicioVecino.h"

bool ServiciosCorreoReportes::CorreoGerencialListo() { return false; }

bool ServiciosCorreoReportes::EnviarCorreo(QWidget*, const CorreoReporte&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El envío de correo"));
}
