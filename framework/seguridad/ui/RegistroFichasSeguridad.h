#pragma once

// Registers the security and companies cards with the card registry: the
// groups card (14), the permission editor (24) and the companies card (46),
// and the look-up queries of the users and groups. Called once at
// start-up, before any card is opened.
class RegistroFichasSeguridad {
 public:
  static void Registrar();
};

// The start-up's entry point for it.
void RegistrarFichasSeguridad();
