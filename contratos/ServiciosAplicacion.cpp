#include "ServiciosAplicacion.h"

#include "ServicioVecino.h"

bool ServiciosAplicacion::EsUsuarioDEF(bool) { return false; }

void ServiciosAplicacion::LiberarAplicacionYTerminar() {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El cierre controlado del programa"));
}
