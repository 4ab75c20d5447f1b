#pragma once

// The look-up queries of the security cards: the users (13, and the
// users' warehouses card 52, which looks up users too) and the groups (14).
// Registered by the security part's start-up.
class ConsultasBusquedaSeguridad {
 public:
  static void Registrar();
};
