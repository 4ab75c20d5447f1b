#pragma once
#include "intercambio/ResultadoRespuestaVWEB.h"
#include "intercambio/SolicitudRespuestaVWEB.h"

// The answer processing a request hands every loaded answer to (the answer
// window's engine). The program registers its own; a request without one
// applies nothing and reports the answer as not performed.
class ProcesadorRespuestaVWEB {
 public:
  virtual ~ProcesadorRespuestaVWEB() = default;
  virtual ResultadoRespuestaVWEB Procesar(const SolicitudRespuestaVWEB& solicitud) = 0;
};
