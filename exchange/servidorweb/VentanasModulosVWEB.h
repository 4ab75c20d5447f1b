#pragma once
#include <memory>

#include "ServiciosVentanasModulosDelegados.h"

// The main window's web-shop server commands (26150, 26151, 26154 and 26156)
// and the offline answer packages (26190): each checks its right and opens
// its window through basVWEB. Installed over the
// module windows already there (Instalar); every other entry goes on to
// them.
class VentanasModulosVWEB : public ServiciosVentanasModulosDelegados {
 public:
  using ServiciosVentanasModulosDelegados::ServiciosVentanasModulosDelegados;

  void VentanaConexionesPendientes(QWidget* dueno) override;
  void EditarCatalogoWeb(QWidget* dueno) override;
  void VentanaPedidosWeb(QWidget* dueno) override;
  void ClaveDEFPuntos(QWidget* dueno) override;
  bool AbrirArchivoFueraDeLinea(QWidget* dueno) override;

  static std::shared_ptr<VentanasModulosVWEB> Instalar();

 private:
  std::shared_ptr<ServiciosVentanasModulos> anterior_;
};
