#pragma once
#include <memory>

#include "ServiciosVentanasModulosDelegados.h"

class EntornoMaterialTecnico;

// The main window's "Información Técnica" (command 26160): the technical
// library on the application's database, modal over the main window, for
// a user who holds the command's right. Installed over the module windows
// already there (Instalar).
class VentanasMaterialTecnico : public ServiciosVentanasModulosDelegados {
 public:
  using ServiciosVentanasModulosDelegados::ServiciosVentanasModulosDelegados;
  void MostrarMaterialTecnico(QWidget* dueno) override;

  // The installation's rights, user and opener unless one is given (tests).
  void Entorno(std::shared_ptr<EntornoMaterialTecnico> entorno) { entorno_ = std::move(entorno); }

  // Installs itself over the module windows in place; returns the one
  // installed.
  static std::shared_ptr<VentanasMaterialTecnico> Instalar();

  static QString TextoSinPermiso();

 private:
  std::shared_ptr<ServiciosVentanasModulos> anterior_;
  std::shared_ptr<EntornoMaterialTecnico> entorno_;
};
