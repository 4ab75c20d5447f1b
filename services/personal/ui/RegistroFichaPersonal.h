#pragma once

// Registers the staff card (36) by its number.
class RegistroFichaPersonal {
 public:
  static void Registrar();
};
