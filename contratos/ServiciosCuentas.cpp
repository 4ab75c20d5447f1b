#include "ServiciosCuentas.h"

#include <QString>

#include "ServicioVecino.h"

bool ServiciosCuentas::RefrescarSaldosCuentas(bool, QObject*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La actualización de saldos de cuentas"));
}
