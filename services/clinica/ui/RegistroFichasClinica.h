#pragma once

// Installs the clinic's cards: 81, the reception, and 90, the specialist's
// attention area.
class RegistroFichasClinica {
 public:
  static void Registrar();
};
