/*
 * Fallbacks for the cash registers: counting money warns and gives zero, and the other members
 * answer silently with an empty value.
 */
#include "ServiciosCaja.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

Monto ServiciosCaja::ContarDinero(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El conteo de dinero"));
  return Monto();
}

QString ServiciosCaja::CajaEstacion(bool) {
  ObservadorRespaldos::anotar("ServiciosCaja::CajaEstacion");
  return {};
}

std::optional<bool> ServiciosCaja::OfrecerApertura(const QString&, const QString&) { return std::nullopt; }

// No value means unknown, which callers must keep apart from false, a closed desk.
std::optional<bool> ServiciosCaja::EstadoCaja(const QString&) {
  ObservadorRespaldos::anotar("ServiciosCaja::EstadoCaja");
  return std::nullopt;
}
