#include "ServiciosCaja.h"

#include "ServicioVecino.h"

Monto ServiciosCaja::ContarDinero(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El conteo de dinero"));
  return Monto();
}

QString ServiciosCaja::CajaEstacion(bool) { return {}; }

std::optional<bool> ServiciosCaja::EstadoCaja(const QString&) { return std::nullopt; }
