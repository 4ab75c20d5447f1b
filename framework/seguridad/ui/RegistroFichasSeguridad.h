#pragma once

// Registers the security cards with the card registry: the groups card
// (14). Called once at start-up, before any card is opened.
class RegistroFichasSeguridad {
 public:
  static void Registrar();
};

// The start-up's entry point for it.
void RegistrarFichasSeguridad();
