#pragma once

// The code of the built-in designs of cash, banks, cheques, accounts and payments: hooks added by design
// name at start-up.
class EventosCuentas {
 public:
  static void Registrar();
};
