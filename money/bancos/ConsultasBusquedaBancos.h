#pragma once

// The look-up query of the banks card (20): the code, the name and the
// telephones of every bank, found by its code or its name. Registered by
// the banks' start-up.
class ConsultasBusquedaBancos {
 public:
  static void Registrar();
};
