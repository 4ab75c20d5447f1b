#pragma once

// The look-up query of the brands card (8). Registered by the catalogue's
// start-up.
class ConsultasBusquedaMarcas {
 public:
  static void Registrar();
};
