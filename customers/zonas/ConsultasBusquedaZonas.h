#pragma once

// The look-up query of the zones card (37). Registered by the customers'
// start-up.
class ConsultasBusquedaZonas {
 public:
  static void Registrar();
};
