#include "aplicacion/IVentanasArranque.h"

#include <QString>

#include "ServicioVecino.h"

IVentanasArranque::~IVentanasArranque() = default;

void IVentanasArranque::MostrarSplash(clsZelVuzazir&) {}

bool IVentanasArranque::MostrarTareasDB(qint32, clsDB&, clsZelVuzazir&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de tareas de la base de datos"));
}

bool IVentanasArranque::MostrarColaFiscal() {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La cola de impresión fiscal"));
}

IVentanasArranque& IVentanasArranque::ninguna() {
  static IVentanasArranque v;
  return v;
}
