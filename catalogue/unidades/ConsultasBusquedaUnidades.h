#pragma once

// The look-up query of the units card (57): the code and the description
// of every unit. Registered by the catalogue's start-up.
class ConsultasBusquedaUnidades {
 public:
  static void Registrar();
};
