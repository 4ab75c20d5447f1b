#pragma once

// The look-up query of the colours (41). Registered by the catalogue's
// start-up.
class ConsultasBusquedaColores {
 public:
  static void Registrar();
};
