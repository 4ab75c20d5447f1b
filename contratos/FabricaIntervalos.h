#pragma once
#include <functional>
#include <memory>

#include "RegistroServicios.h"
#include "IIntervalos.h"

// Makes the report library's parameter dialogs. The report library
// installs one that makes its own; until then this one answers and makes
// the dialogs that say they are not available.
class FabricaIntervalos {
 public:
  using Funcion = std::function<std::unique_ptr<IIntervalos>()>;

  FabricaIntervalos() = default;
  explicit FabricaIntervalos(Funcion crear) : crear_(std::move(crear)) {}

  // A new object; never null: the built-in one when the installed making
  // gives none.
  std::unique_ptr<IIntervalos> Crear() const;

 private:
  Funcion crear_;
};
