#pragma once
#include <functional>
#include <memory>

#include "RegistroServicios.h"
#include "TecladoTouch.h"

// Makes the on-screen keyboard of one dialog. The touch point of sale
// installs one that makes its own; until then this one answers and makes
// the keyboard that is never bound.
class FabricaTecladoTouch {
 public:
  using Funcion = std::function<std::unique_ptr<TecladoTouch>()>;

  FabricaTecladoTouch() = default;
  explicit FabricaTecladoTouch(Funcion crear) : crear_(std::move(crear)) {}

  // A new object; never null: the built-in one when the installed making
  // gives none.
  std::unique_ptr<TecladoTouch> Crear() const;

 private:
  Funcion crear_;
};
