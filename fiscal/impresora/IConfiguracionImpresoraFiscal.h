#pragma once
#include "impresora/ConfiguracionImpresionFiscal.h"

// Where the controller finds the workstation's fiscal printer settings and
// the window that changes them. Installed through RegistroServicios by the
// settings; without it a controller made without settings sees a disabled
// printer and configuring says nothing can be configured here.
class IConfiguracionImpresoraFiscal {
 public:
  virtual ~IConfiguracionImpresoraFiscal() = default;
  virtual ConfiguracionImpresionFiscal Leer() = 0;
  // Shows the options window modally; true when it ran.
  virtual bool MostrarOpciones() = 0;
};
