#pragma once
#include <functional>
#include <memory>

#include "RegistroServicios.h"
#include "IImagenesOpciones.h"

// Makes the picture of the image store that a window binds to its picture
// box. The image store installs one that makes its own; until then this one
// answers and makes the picture that stays empty and stores nothing.
class FabricaImagenesOpciones {
 public:
  using Funcion = std::function<std::unique_ptr<IImagenesOpciones>()>;

  FabricaImagenesOpciones() = default;
  explicit FabricaImagenesOpciones(Funcion crear) : crear_(std::move(crear)) {}

  // A new object; never null: the built-in one when the installed making
  // gives none.
  std::unique_ptr<IImagenesOpciones> Crear() const;

 private:
  Funcion crear_;
};
