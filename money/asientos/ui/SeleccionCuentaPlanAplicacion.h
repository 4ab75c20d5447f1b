#pragma once
#include "ISeleccionCuentaPlan.h"

// The account fields of the running program: each one picks among the
// accounts of the built-in plan.
class SeleccionCuentaPlanAplicacion : public ISeleccionCuentaPlan {
 public:
  bool Disponible() const override { return true; }
  std::unique_ptr<Campo> Crear(QWidget* dueno, QLineEdit* codigo, QLineEdit* nombre) override;
};
