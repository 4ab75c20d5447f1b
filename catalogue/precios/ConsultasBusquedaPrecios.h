#pragma once

// The look-up queries of the prices (15) and the price lists (30).
// Registered by the catalogue's start-up.
class ConsultasBusquedaPrecios {
 public:
  static void Registrar();
};
