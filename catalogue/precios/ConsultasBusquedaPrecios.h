#pragma once

// The look-up queries of the prices (15), the price lists (30) and the
// currencies (11). Registered by the catalogue's start-up.
class ConsultasBusquedaPrecios {
 public:
  static void Registrar();
};
