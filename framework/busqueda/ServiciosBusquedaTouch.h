#pragma once
#include <memory>

#include "RegistroServicios.h"
#include "busqueda/IVentanaBusquedaTouch.h"

// Where the touch search window comes from. The touch point of sale
// installs its own; until then there is none, and the touch search tells the
// user it is not available.
class ServiciosBusquedaTouch {
 public:
  virtual ~ServiciosBusquedaTouch() = default;

  // A new touch search window; nullptr when there is none in this build.
  virtual std::unique_ptr<IVentanaBusquedaTouch> CrearVentana();
};
