#pragma once
#include "ServiciosVentanasModulosDelegados.h"

class Seguridad;

// The main window's windows that belong to security: the manual event entry
// (command 25040, frmAgregarEvento). Every other entry goes on to the
// service installed before this one (the defaults when none).
class VentanasModulosSeguridadQt : public ServiciosVentanasModulosDelegados {
 public:
  explicit VentanasModulosSeguridadQt(Seguridad& seguridad, ServiciosVentanasModulos* siguiente = nullptr)
      : ServiciosVentanasModulosDelegados(siguiente), seguridad_(seguridad) {}

  // Created, shown modally over dueno (the active window when none), released.
  void AgregarEvento(QWidget* dueno) override;

 private:
  Seguridad& seguridad_;
};
