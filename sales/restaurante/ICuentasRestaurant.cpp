/*
 * Supplies the refusal texts for moving account lines and the base behaviour of both operations,
 * which touch no data, put the NoDisponible text in razon and return false.
 */
#include "restaurante/ICuentasRestaurant.h"

#include "ServicioVecino.h"

QString ICuentasRestaurant::NoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El recálculo de cuentas abiertas"));
}

QString ICuentasRestaurant::ServicioNoSeMueve() {
  return QStringLiteral("El servicio de la cuenta no se mueve: se calcula en cada cuenta");
}

QString ICuentasRestaurant::UnicoRenglon() { return QStringLiteral("No se puede mover el único renglón de la cuenta"); }

bool ICuentasRestaurant::RecalcularCuenta(clsDB&, qint32, QString& razon) {
  razon = NoDisponible();
  return false;
}

// destino keeps the value the caller passed, so no account number comes back.
bool ICuentasRestaurant::DividirRenglon(clsDB&, qint32, qint32, const Monto&, qint32&, QString& razon) {
  razon = NoDisponible();
  return false;
}
