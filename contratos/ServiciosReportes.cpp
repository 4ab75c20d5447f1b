/*
 * Takes the text emulations from the ServiciosImpresionTexto service, looked up anew on each call,
 * while the report windows only tell the user they are not available.
 */
#include "ServiciosReportes.h"

#include "ServicioVecino.h"
#include "ServiciosImpresionTexto.h"

QList<QPair<QString, int>> ServiciosReportes::EmulacionesTextoPlano() const {
  return Servicio<ServiciosImpresionTexto>()->Emulaciones();
}

void ServiciosReportes::LanzadorReporte(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La emisión de reportes"));
}

void ServiciosReportes::VentanaOpcionesReporte(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La configuración de reportes"));
}
