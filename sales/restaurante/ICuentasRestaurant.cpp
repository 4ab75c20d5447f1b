#include "restaurante/ICuentasRestaurant.h"

#include "ServicioVecino.h"

QString ICuentasRestaurant::NoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El recálculo de cuentas abiertas"));
}

bool ICuentasRestaurant::RecalcularCuenta(clsDB&, qint32, QString& razon) {
  razon = NoDisponible();
  return false;
}

bool ICuentasRestaurant::DividirRenglon(clsDB&, qint32, qint32, const Monto&, qint32&, QString& razon) {
  razon = NoDisponible();
  return false;
}
