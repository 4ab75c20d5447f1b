#pragma once
#include <functional>
#include <memory>

#include "RegistroServicios.h"
#include "IContenidoInicio.h"

// Makes the start page behind the main window's ribbon, one per login. The
// start-page module installs one that makes its own page; until then this
// one answers and makes the empty page.
class FabricaContenidoInicio {
 public:
  using Funcion = std::function<std::unique_ptr<IContenidoInicio>()>;

  FabricaContenidoInicio() = default;
  explicit FabricaContenidoInicio(Funcion crear) : crear_(std::move(crear)) {}

  // A new object; never null: the built-in one when the installed making
  // gives none.
  std::unique_ptr<IContenidoInicio> Crear() const;

 private:
  Funcion crear_;
};
