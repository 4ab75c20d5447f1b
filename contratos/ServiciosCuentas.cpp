#include "ServiciosCuentas.h"

#include <QString>

#include "ServicioVecino.h"

namespace {
ServiciosCuentas* g_servicio = nullptr;
}

bool ServiciosCuentas::RefrescarSaldosCuentas(bool, QObject*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La actualización de saldos de cuentas"));
}

ServiciosCuentas& ServiciosCuentas::actual() {
  static ServiciosCuentas ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosCuentas::establecer(ServiciosCuentas* servicio) { g_servicio = servicio; }
