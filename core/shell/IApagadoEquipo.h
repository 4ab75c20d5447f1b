#pragma once
#include <QString>

// Switches the computer off when a dedicated station's program ends. The
// program's own one asks logind (see EjecucionArchivos::ApagarWindows);
// tests install one that only records the call, so nothing is ever
// powered off by a test.
class IApagadoEquipo {
 public:
  virtual ~IApagadoEquipo();
  // False when the system refused or could not be asked.
  virtual bool Apagar() = 0;

  // The process's one; logind's unless another is installed.
  static IApagadoEquipo& actual();
  // Not owned; nullptr goes back to logind's.
  static void establecer(IApagadoEquipo* apagado);
};
