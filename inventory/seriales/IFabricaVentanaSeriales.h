#pragma once
#include <memory>

#include "seriales/IVentanaSeriales.h"

// Makes the entry window of a new line serial collection. The windows'
// library installs its own (RegistroServicios); until then there is no
// window and Crear gives null: the collection then holds its lines but
// cannot show or check serials, and says so through its results.
class IFabricaVentanaSeriales {
 public:
  virtual ~IFabricaVentanaSeriales() = default;
  virtual std::unique_ptr<IVentanaSeriales> Crear() { return nullptr; }
};
