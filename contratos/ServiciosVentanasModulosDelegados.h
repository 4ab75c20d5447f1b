#pragma once
#include "ServiciosVentanasModulos.h"

// The module windows of one part of the program over those installed before
// it: a module overrides the windows it owns, and every other entry goes on
// to the service it was installed over (the defaults, which say the window
// is not available, when none), so modules can install theirs one after
// another in any order.
class ServiciosVentanasModulosDelegados : public ServiciosVentanasModulos {
 public:
  // The next service is borrowed: it outlives this one.
  explicit ServiciosVentanasModulosDelegados(ServiciosVentanasModulos* siguiente = nullptr) : siguiente_(siguiente) {}

  QWidget* CrearPuntoDeVenta() override;
  qint32 VentasEnEsperaPuntoDeVenta(QWidget* hub) override;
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
  bool AbrirArchivoFueraDeLinea(QWidget* dueno) override;
  void MostrarVentanaClinica(qint32 comando, QWidget* dueno) override;

 protected:
  ServiciosVentanasModulos& Siguiente();

 private:
  ServiciosVentanasModulos* siguiente_;
  ServiciosVentanasModulos porDefecto_;
};
