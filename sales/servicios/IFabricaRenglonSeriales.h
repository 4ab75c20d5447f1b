#pragma once
#include <memory>

#include "servicios/IRenglonSeriales.h"

// Makes the serial set of a new line collection. The serials module
// installs its own; this default gives the set that holds nothing and
// refuses serialised lines.
class IFabricaRenglonSeriales {
 public:
  virtual ~IFabricaRenglonSeriales() = default;
  virtual std::shared_ptr<IRenglonSeriales> Crear() { return std::make_shared<IRenglonSeriales>(); }
};
