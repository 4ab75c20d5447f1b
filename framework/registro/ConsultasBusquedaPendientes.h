#pragma once

// The look-up queries of the cards whose tables belong to parts of the
// program that are not built yet: suppliers (1) and purchases (35), staff
// (36) and cash operations (55).
// The framework registers them at
// start-up; each moves to its part when the part arrives, whose own
// registration then replaces it.
class ConsultasBusquedaPendientes {
 public:
  static void Registrar();
};
