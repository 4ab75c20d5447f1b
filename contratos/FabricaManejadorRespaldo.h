#pragma once
#include <functional>
#include <memory>

#include "RegistroServicios.h"
#include "IManejadorRespaldo.h"

// Makes the connection manager's backup manager, one for each use. The
// connection manager installs one that makes its own; until then this one
// answers and makes the manager that says the simple backup is not
// available.
class FabricaManejadorRespaldo {
 public:
  using Funcion = std::function<std::unique_ptr<IManejadorRespaldo>()>;

  FabricaManejadorRespaldo() = default;
  explicit FabricaManejadorRespaldo(Funcion crear) : crear_(std::move(crear)) {}

  // A new object; never null: the built-in one when the installed making
  // gives none.
  std::unique_ptr<IManejadorRespaldo> Crear() const;

 private:
  Funcion crear_;
};
