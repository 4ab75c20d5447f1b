#pragma once

// The look-up query of the currencies card (11). Registered by the
// catalogue's start-up.
class ConsultasBusquedaMonedas {
 public:
  static void Registrar();
};
