#pragma once
#include "actualizacion/ResultadoInstalacion.h"

// The answer of the start-up's program update step.
struct ResultadoActualizacionInicio {
  // Start-up may go on to the log-in.
  bool continuar = true;
  // The database publishes a newer program than this one.
  bool actualizacionEncontrada = false;
  // What became of the installation (NoIntentada when none was needed).
  ResultadoInstalacion instalacion = ResultadoInstalacion::NoIntentada;
  // The updater took over: the program should end now.
  bool terminarPrograma() const { return instalacion == ResultadoInstalacion::Iniciada; }
};
