#pragma once
#include <QString>

#include "ServiciosBancos.h"

// The company bank set-up window as the rest of the program opens it: after
// the first company of a new database (as its first-run step, which the
// user may leave for later) and from the ribbon's "Caja y Bancos" tab.
class ServiciosBancosCompania : public ServiciosBancos {
 public:
  // The first run opens the window on its own; otherwise the user asked for it.
  void MostrarBancosCompania(bool primeraVez) override;

  // Installs it as the program's bank services, unless another is installed.
  static void Instalar();
};
