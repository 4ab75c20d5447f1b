#pragma once

// The code of the built-in designs of service sheets, service and commission listings, clinic: hooks added by design
// name at start-up.
class EventosServicios {
 public:
  static void Registrar();
};
