#pragma once

#include "EntornoTrasladoRapido.h"

class frmTrasladoLite;

// Installs the quick variant of card 40 ("Traslado rápido" in the card's
// question). The other variants stay with the factory registered for the
// card before, so this runs after the full transfer window registered its
// own.
class RegistroFichaTrasladoLite {
 public:
  static void Registrar();
  static frmTrasladoLite* Crear(EntornoTrasladoRapido entorno);
};
