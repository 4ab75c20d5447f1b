#pragma once
#include <functional>
#include <memory>

#include "RegistroServicios.h"
#include "IModoDedicado.h"

class clsDB;

// Makes the dedicated mode's object for the options window. The shell
// installs one that makes its own; until then this one answers and makes
// the mode that reads as off and only keeps the wallpaper setting.
class FabricaModoDedicado {
 public:
  using Funcion = std::function<std::unique_ptr<IModoDedicado>(clsDB* db)>;

  FabricaModoDedicado() = default;
  explicit FabricaModoDedicado(Funcion crear) : crear_(std::move(crear)) {}

  // A new object; never null: the built-in one when the installed making
  // gives none.
  std::unique_ptr<IModoDedicado> Crear(clsDB* db) const;

 private:
  Funcion crear_;
};
