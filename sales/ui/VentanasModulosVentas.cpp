#include "ui/VentanasModulosVentas.h"

#include "ui/frmPuntoDeVenta.h"

ServiciosVentanasModulos& VentanasModulosVentas::siguiente() {
  return siguiente_ && siguiente_.get() != this ? *siguiente_ : porDefecto_;
}

// The slots are made by the factory the sales registration installed.
QWidget* VentanasModulosVentas::CrearPuntoDeVenta() { return new frmPuntoDeVenta; }

void VentanasModulosVentas::MostrarVentanaImpresoraFiscal(QWidget* dueno) {
  siguiente().MostrarVentanaImpresoraFiscal(dueno);
}
bool VentanasModulosVentas::VerificarIMEI(QWidget* dueno, const QString& imei) {
  return siguiente().VerificarIMEI(dueno, imei);
}
void VentanasModulosVentas::MostrarCFDI(QWidget* dueno) { siguiente().MostrarCFDI(dueno); }
void VentanasModulosVentas::MostrarBrowseServicios(QWidget* dueno) { siguiente().MostrarBrowseServicios(dueno); }
void VentanasModulosVentas::MostrarMaterialTecnico(QWidget* dueno) { siguiente().MostrarMaterialTecnico(dueno); }
void VentanasModulosVentas::AgregarEvento(QWidget* dueno) { siguiente().AgregarEvento(dueno); }
void VentanasModulosVentas::ClaveDEFPuntos(QWidget* dueno) { siguiente().ClaveDEFPuntos(dueno); }
void VentanasModulosVentas::VentanaConexionesPendientes(QWidget* dueno) {
  siguiente().VentanaConexionesPendientes(dueno);
}
void VentanasModulosVentas::EditarCatalogoWeb(QWidget* dueno) { siguiente().EditarCatalogoWeb(dueno); }
void VentanasModulosVentas::VentanaPedidosWeb(QWidget* dueno) { siguiente().VentanaPedidosWeb(dueno); }
