#include "ServiciosReportes.h"

#include "ServicioVecino.h"

void ServiciosReportes::LanzadorReporte(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La emisión de reportes"));
}

void ServiciosReportes::VentanaOpcionesReporte(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La configuración de reportes"));
}
