#include "seguridad/ui/VentanasModulosSeguridadQt.h"

#include <QApplication>

#include "seguridad/ui/frmAgregarEvento.h"

void VentanasModulosSeguridadQt::AgregarEvento(QWidget* dueno) {
  frmAgregarEvento w(seguridad_, dueno ? dueno : QApplication::activeWindow());
  w.exec();
}

ServiciosVentanasModulos& VentanasModulosSeguridadQt::siguiente() {
  return siguiente_ && siguiente_ != this ? *siguiente_ : porDefecto_;
}

QWidget* VentanasModulosSeguridadQt::CrearPuntoDeVenta() { return siguiente().CrearPuntoDeVenta(); }
void VentanasModulosSeguridadQt::MostrarVentanaImpresoraFiscal(QWidget* dueno) {
  siguiente().MostrarVentanaImpresoraFiscal(dueno);
}
bool VentanasModulosSeguridadQt::VerificarIMEI(QWidget* dueno, const QString& imei) {
  return siguiente().VerificarIMEI(dueno, imei);
}
void VentanasModulosSeguridadQt::MostrarCFDI(QWidget* dueno) { siguiente().MostrarCFDI(dueno); }
void VentanasModulosSeguridadQt::MostrarBrowseServicios(QWidget* dueno) { siguiente().MostrarBrowseServicios(dueno); }
void VentanasModulosSeguridadQt::MostrarMaterialTecnico(QWidget* dueno) { siguiente().MostrarMaterialTecnico(dueno); }
void VentanasModulosSeguridadQt::ClaveDEFPuntos(QWidget* dueno) { siguiente().ClaveDEFPuntos(dueno); }
void VentanasModulosSeguridadQt::VentanaConexionesPendientes(QWidget* dueno) {
  siguiente().VentanaConexionesPendientes(dueno);
}
void VentanasModulosSeguridadQt::EditarCatalogoWeb(QWidget* dueno) { siguiente().EditarCatalogoWeb(dueno); }
void VentanasModulosSeguridadQt::VentanaPedidosWeb(QWidget* dueno) { siguiente().VentanaPedidosWeb(dueno); }
