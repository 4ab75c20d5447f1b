#include "restaurante/ICuentasRestaurant.h"

QString ICuentasRestaurant::NoDisponible() {
  return QStringLiteral("El recálculo de cuentas abiertas no está disponible en esta instalación.");
}

bool ICuentasRestaurant::RecalcularCuenta(clsDB&, qint32, QString& razon) {
  razon = NoDisponible();
  return false;
}
