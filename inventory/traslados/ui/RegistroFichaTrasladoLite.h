#pragma once

#include "EntornoTrasladoRapido.h"
#include "fichas/FabricaFichas.h"

class frmTrasladoLite;

// Installs the quick variant of card 40 ("Traslado rápido" in the card's
// question). The other variants stay with the factory registered for the
// card before, so this runs after the full transfer window registered its
// own.
class RegistroFichaTrasladoLite {
 public:
  static void Registrar();
  // The quick window of the application, for a card 40 registration that
  // asks for its lite variant's factory.
  static FabricaFichas::Fabrica Fabrica();
  static frmTrasladoLite* Crear(EntornoTrasladoRapido entorno);
};
