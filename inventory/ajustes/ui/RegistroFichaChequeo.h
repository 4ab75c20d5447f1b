#pragma once
#include <functional>

#include "ajustes/ui/frmChequeoInventario.h"

// Installs card 48, the stock check window, which the main window's
// command 26057 opens.
class RegistroFichaChequeo {
 public:
  static void Registrar();
  static void Quitar();
  // Where new windows take their environment from; unset: the
  // application's.
  static void EstablecerEntorno(std::function<frmChequeoInventario::Entorno()> entorno);
  static frmChequeoInventario* Crear(frmChequeoInventario::Entorno entorno);
};
