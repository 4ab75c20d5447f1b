#pragma once
#include <QString>

#include "pos/CambioFormaDePago.h"

// The window that asks the new payment form of a movement. The register
// fills it with the forms offered at the movement's register and shows it
// modally; it records nothing itself.
class IVentanaCorreccionFormaDePago {
 public:
  virtual ~IVentanaCorreccionFormaDePago() = default;

  // False when the register offers no form (the window is not shown).
  virtual bool LlenarCodigo(const QString& idCaja) = 0;
  // Shown modally; true when the cashier accepted.
  virtual bool Mostrar() = 0;
  // What was accepted.
  virtual CambioFormaDePago::Eleccion Elegida() const = 0;
};
