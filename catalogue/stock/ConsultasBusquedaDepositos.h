#pragma once

// The look-up query of the warehouses card (6). Registered by the
// catalogue's start-up.
class ConsultasBusquedaDepositos {
 public:
  static void Registrar();
};
