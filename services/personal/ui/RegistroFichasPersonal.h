#pragma once

// Installs the staff cards of the services floor: card 67, the personal
// terms of the service roles.
class RegistroFichasPersonal {
 public:
  static void Registrar();
};
