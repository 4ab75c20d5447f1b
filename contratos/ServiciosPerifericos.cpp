/*
 * Default answers for the drawer, display, OPOS and printer calls: windows and tests give a
 * notice, OPOS name access is only noted.
 */
#include "ServiciosPerifericos.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

bool ServiciosPerifericos::AbrirGaveta(bool avisarError, bool) {
  // With avisarError false the failure is silent, so the false result is the caller's only sign of
  // it.
  if (avisarError) ServicioVecino::avisarNoDisponible(QStringLiteral("El manejo de la gaveta de dinero"));
  return false;
}

void ServiciosPerifericos::VentanaOpcionesDisplay(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La configuración de textos del visor"));
}

bool ServiciosPerifericos::DefinidoOPOS(int, QString& nombre, int, const QString&) {
  ObservadorRespaldos::anotar("ServiciosPerifericos::DefinidoOPOS");
  // Clearing keeps a name from a previous device out of the caller's loop or form.
  nombre.clear();
  return false;
}

bool ServiciosPerifericos::DefinirOPOS(int, const QString&, int, const QString&) {
  ObservadorRespaldos::anotar("ServiciosPerifericos::DefinirOPOS");
  return false;
}

void ServiciosPerifericos::RealizarDignostico(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El diagnóstico de dispositivos OPOS"));
}

bool ServiciosPerifericos::ShowPrinter(QWidget*, QString&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de impresora"));
}
