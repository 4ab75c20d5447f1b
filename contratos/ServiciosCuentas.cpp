#include "ServiciosCuentas.h"

#include <QString>

#include "ServicioVecino.h"

bool ServiciosCuentas::RefrescarSaldosCuentas(bool, QObject*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La actualización de saldos de cuentas"));
}

void ServiciosCuentas::AdelantoCliente(const QString&, const Monto&, const QString&, QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El abono a la cuenta del cliente"));
}
