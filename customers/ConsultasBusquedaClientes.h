#pragma once

// The look-up query of the customers card (0): code, name, reference,
// representative, telephones, seller and the balances of the session's
// company and branch. Registered by the customers' start-up.
class ConsultasBusquedaClientes {
 public:
  static void Registrar();
};
