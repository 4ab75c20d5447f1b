#include "ServiciosVentanasModulos.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

qint32 ServiciosVentanasModulos::VentasEnEsperaPuntoDeVenta(QWidget*) {
  ObservadorRespaldos::anotar("ServiciosVentanasModulos::VentasEnEsperaPuntoDeVenta");
  return 0;
}

QWidget* ServiciosVentanasModulos::CrearPuntoDeVenta() {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El punto de ventas"));
  return nullptr;
}

void ServiciosVentanasModulos::MostrarVentanaImpresoraFiscal(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de la impresora fiscal"));
}

bool ServiciosVentanasModulos::VerificarIMEI(QWidget*, const QString&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La verificación de IMEI"));
}

void ServiciosVentanasModulos::MostrarCFDI(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La revisión de CFDIs"));
}

void ServiciosVentanasModulos::MostrarBrowseServicios(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana Hojear Servicios"));
}

void ServiciosVentanasModulos::MostrarMaterialTecnico(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de Información Técnica"));
}

void ServiciosVentanasModulos::AgregarEvento(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El registro manual de eventos"));
}

void ServiciosVentanasModulos::ClaveDEFPuntos(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La contraseña del usuario DEF en los puntos VelmoraWeb"));
}

void ServiciosVentanasModulos::VentanaConexionesPendientes(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de conexiones de los puntos VelmoraWeb"));
}

void ServiciosVentanasModulos::EditarCatalogoWeb(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La edición de la tienda virtual"));
}

void ServiciosVentanasModulos::VentanaPedidosWeb(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El monitor de pedidos de la tienda virtual"));
}

bool ServiciosVentanasModulos::AbrirArchivoFueraDeLinea(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La carga de archivos de transporte"));
  return false;
}

void ServiciosVentanasModulos::MostrarVentanaClinica(qint32, QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de la clínica"));
}
