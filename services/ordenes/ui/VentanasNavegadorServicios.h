#pragma once
#include <memory>

#include "ServiciosVentanasModulosDelegados.h"

class EntornoNavegadorServicios;

// The main window's "Hojear Servicios" (command 26172): the order browser
// on the application's database, modal over the main window. Installed
// over the module windows already there (Instalar).
class VentanasNavegadorServicios : public ServiciosVentanasModulosDelegados {
 public:
  using ServiciosVentanasModulosDelegados::ServiciosVentanasModulosDelegados;
  void MostrarBrowseServicios(QWidget* dueno) override;

  // Installs itself over the module windows in place.
  static void Instalar();

 private:
  std::shared_ptr<ServiciosVentanasModulos> anterior_;
};
