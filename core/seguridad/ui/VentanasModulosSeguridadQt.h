#pragma once
#include "ServiciosVentanasModulos.h"

class Seguridad;

// The main window's windows that belong to security: the manual event entry
// (command 25040, frmAgregarEvento). Every other entry goes on to the
// service installed before this one (the defaults when none), so the
// modules can install theirs one after another.
class VentanasModulosSeguridadQt : public ServiciosVentanasModulos {
 public:
  explicit VentanasModulosSeguridadQt(Seguridad& seguridad, ServiciosVentanasModulos* siguiente = nullptr)
      : seguridad_(seguridad), siguiente_(siguiente) {}

  // Created, shown modally over dueno (the active window when none), released.
  void AgregarEvento(QWidget* dueno) override;

  QWidget* CrearPuntoDeVenta() override;
  void MostrarVentanaImpresoraFiscal(QWidget* dueno) override;
  bool VerificarIMEI(QWidget* dueno, const QString& imei) override;
  void MostrarCFDI(QWidget* dueno) override;
  void MostrarBrowseServicios(QWidget* dueno) override;
  void MostrarMaterialTecnico(QWidget* dueno) override;
  void ClaveDEFPuntos(QWidget* dueno) override;
  void VentanaConexionesPendientes(QWidget* dueno) override;
  void EditarCatalogoWeb(QWidget* dueno) override;
  void VentanaPedidosWeb(QWidget* dueno) override;

 private:
  ServiciosVentanasModulos& siguiente();

  Seguridad& seguridad_;
  ServiciosVentanasModulos* siguiente_;
  ServiciosVentanasModulos porDefecto_;
};
