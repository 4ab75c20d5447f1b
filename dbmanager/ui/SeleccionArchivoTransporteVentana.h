#pragma once
#include "ISeleccionArchivoTransporte.h"

// The open-file dialog for transport packages: only existing ".velpak"
// files. Installs itself when the windows' library is loaded.
class SeleccionArchivoTransporteVentana : public ISeleccionArchivoTransporte {
 public:
  QString Seleccionar() override;
};
