#include "ISeleccionCuentaPlan.h"

std::unique_ptr<ISeleccionCuentaPlan::Campo> ISeleccionCuentaPlan::Crear(QWidget*, QLineEdit*, QLineEdit*) {
  return nullptr;
}
