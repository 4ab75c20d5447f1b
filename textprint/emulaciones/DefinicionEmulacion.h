#pragma once
#include <QString>

#include <array>

#include "emulaciones/EntradaFuncion.h"

// One emulation: a named table of the twenty printer functions in one
// printer language, indexed by function id (FuncionImpresion).
struct DefinicionEmulacion {
  static constexpr int kFunciones = 20;
  QString Nombre;
  std::array<EntradaFuncion, kFunciones> Funciones{};

  bool operator==(const DefinicionEmulacion&) const = default;
};
