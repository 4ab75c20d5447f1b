#pragma once

// The installation templates: card 84 in the card factory and the options
// dialog for the service line editor. Once, at start-up.
class RegistroInstalaciones {
 public:
  static void Instalar();
};
