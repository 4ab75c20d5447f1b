#pragma once

// The browse list of the numbering card (43): the numbering masters of the
// current company and branch. Registered by the fiscal start-up.
class ConsultasBusquedaCorrelativo {
 public:
  static void Registrar();
};
