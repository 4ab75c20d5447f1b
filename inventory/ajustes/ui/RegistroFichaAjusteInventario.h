#pragma once
#include <functional>

#include "EntornoAjuste.h"

class frmAjusteInventario;

// Installs card 26, the inventory adjustment window, with its line editor
// and its count areas window.
class RegistroFichaAjusteInventario {
 public:
  static constexpr qint32 kFichaAjuste = 26;

  static void Registrar();
  static void Quitar();
  // The window on an environment, its editor and count areas wired in
  // where the environment leaves them unset.
  static frmAjusteInventario* Crear(EntornoAjuste entorno);
  // Where the windows take their environment from; unset: the
  // application's.
  static void EstablecerEntorno(std::function<EntornoAjuste()> entorno);
};
