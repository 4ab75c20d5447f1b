#pragma once
#include <memory>

#include "ServiciosVentanasModulos.h"

// The main window's windows that belong to sales: the point-of-sale hub.
// Every other entry goes on to the service installed before this one (the
// defaults when none), so the modules installed after sales still answer
// theirs.
class VentanasModulosVentas : public ServiciosVentanasModulos {
 public:
  explicit VentanasModulosVentas(std::shared_ptr<ServiciosVentanasModulos> siguiente = nullptr)
      : siguiente_(std::move(siguiente)) {}

  // A new hub with the program's slot windows; the caller owns it.
  QWidget* CrearPuntoDeVenta() override;

  void MostrarVentanaImpresoraFiscal(QWidget* dueno) override;
  bool VerificarIMEI(QWidget* dueno, const QString& imei) override;
  void MostrarCFDI(QWidget* dueno) override;
  void MostrarBrowseServicios(QWidget* dueno) override;
  void MostrarMaterialTecnico(QWidget* dueno) override;
  void AgregarEvento(QWidget* dueno) override;
  void ClaveDEFPuntos(QWidget* dueno) override;
  void VentanaConexionesPendientes(QWidget* dueno) override;
  void EditarCatalogoWeb(QWidget* dueno) override;
  void VentanaPedidosWeb(QWidget* dueno) override;

 private:
  ServiciosVentanasModulos& siguiente();

  std::shared_ptr<ServiciosVentanasModulos> siguiente_;
  ServiciosVentanasModulos porDefecto_;
};
