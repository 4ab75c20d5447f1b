#include "ServiciosVentanasModulosDelegados.h"

ServiciosVentanasModulos& ServiciosVentanasModulosDelegados::Siguiente() {
  return siguiente_ && siguiente_ != this ? *siguiente_ : porDefecto_;
}

QWidget* ServiciosVentanasModulosDelegados::CrearPuntoDeVenta() { return Siguiente().CrearPuntoDeVenta(); }
qint32 ServiciosVentanasModulosDelegados::VentasEnEsperaPuntoDeVenta(QWidget* hub) {
  return Siguiente().VentasEnEsperaPuntoDeVenta(hub);
}
void ServiciosVentanasModulosDelegados::MostrarVentanaImpresoraFiscal(QWidget* dueno) {
  Siguiente().MostrarVentanaImpresoraFiscal(dueno);
}
bool ServiciosVentanasModulosDelegados::VerificarIMEI(QWidget* dueno, const QString& imei) {
  return Siguiente().VerificarIMEI(dueno, imei);
}
void ServiciosVentanasModulosDelegados::MostrarCFDI(QWidget* dueno) { Siguiente().MostrarCFDI(dueno); }
void ServiciosVentanasModulosDelegados::MostrarBrowseServicios(QWidget* dueno) {
  Siguiente().MostrarBrowseServicios(dueno);
}
void ServiciosVentanasModulosDelegados::MostrarMaterialTecnico(QWidget* dueno) {
  Siguiente().MostrarMaterialTecnico(dueno);
}
void ServiciosVentanasModulosDelegados::AgregarEvento(QWidget* dueno) { Siguiente().AgregarEvento(dueno); }
void ServiciosVentanasModulosDelegados::ClaveDEFPuntos(QWidget* dueno) { Siguiente().ClaveDEFPuntos(dueno); }
void ServiciosVentanasModulosDelegados::VentanaConexionesPendientes(QWidget* dueno) {
  Siguiente().VentanaConexionesPendientes(dueno);
}
void ServiciosVentanasModulosDelegados::EditarCatalogoWeb(QWidget* dueno) { Siguiente().EditarCatalogoWeb(dueno); }
void ServiciosVentanasModulosDelegados::VentanaPedidosWeb(QWidget* dueno) { Siguiente().VentanaPedidosWeb(dueno); }
bool ServiciosVentanasModulosDelegados::AbrirArchivoFueraDeLinea(QWidget* dueno) {
  return Siguiente().AbrirArchivoFueraDeLinea(dueno);
}
void ServiciosVentanasModulosDelegados::MostrarVentanaClinica(qint32 comando, QWidget* dueno) {
  Siguiente().MostrarVentanaClinica(comando, dueno);
}
