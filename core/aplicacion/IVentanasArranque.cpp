/*
 * Gives the start-up's windows their defaults: no splash, a notice instead of the database task,
 * and a fiscal queue passed on to the VentanaColaFiscal that the service registry returns.
 */
#include "aplicacion/IVentanasArranque.h"

#include <QString>

#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "VentanaColaFiscal.h"

IVentanasArranque::~IVentanasArranque() = default;

void IVentanasArranque::MostrarSplash(clsZelVuzazir&) {}

bool IVentanasArranque::MostrarTareasDB(qint32, clsDB&, clsZelVuzazir&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de tareas de la base de datos"));
}

bool IVentanasArranque::MostrarColaFiscal() { return Servicio<VentanaColaFiscal>()->Mostrar(); }

IVentanasArranque& IVentanasArranque::ninguna() {
  static IVentanasArranque v;
  return v;
}
