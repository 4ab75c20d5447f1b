/*
 * Fallback answers: the user check says no silently, noting itself for the watcher, while the
 * shutdown request tells the user and returns.
 */
#include "ServiciosAplicacion.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

bool ServiciosAplicacion::EsUsuarioDEF(bool) {
  ObservadorRespaldos::anotar("ServiciosAplicacion::EsUsuarioDEF");
  return false;
}

void ServiciosAplicacion::LiberarAplicacionYTerminar() {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El cierre controlado del programa"));
}
