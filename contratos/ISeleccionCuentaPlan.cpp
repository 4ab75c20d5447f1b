#include "ISeleccionCuentaPlan.h"

#include "ObservadorRespaldos.h"

std::unique_ptr<ISeleccionCuentaPlan::Campo> ISeleccionCuentaPlan::Crear(QWidget*, QLineEdit*, QLineEdit*) {
  ObservadorRespaldos::anotar("ISeleccionCuentaPlan::Crear");
  return nullptr;
}
