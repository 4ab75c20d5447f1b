#pragma once

// The look-up queries of the items (card 2, and the item look-ups of cards
// 27, 56 and 84). Registered by the catalogue's start-up.
class ConsultasBusquedaItems {
 public:
  static void Registrar();
};
