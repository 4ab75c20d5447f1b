#pragma once
#include <QString>

#include <memory>

#include "RegistroServicios.h"

// Switches the computer off when a dedicated station's program ends. The
// program's own one asks logind (see EjecucionArchivos::ApagarWindows);
// tests install one that only records the call, so nothing is ever
// powered off by a test.
class IApagadoEquipo {
 public:
  virtual ~IApagadoEquipo();
  // False when the system refused or could not be asked.
  virtual bool Apagar() = 0;

  // What answers while nobody installed another: logind's.
  static std::shared_ptr<IApagadoEquipo> CrearRespaldo();
};
