#include "tablas/ReglasRolServicio.h"

#include "tablas/DatosRolServicio.h"

namespace {
bool positivo(Monto& m) {
  if (!m.esNegativo()) return false;
  // The most negative amount has no positive twin; the largest one stands in.
  m = m.absoluto().value_or(Monto::maximo());
  return true;
}
bool tope(Monto& m) {
  if (m <= Monto(100)) return false;
  m = Monto(100);
  return true;
}
}  // namespace

bool ReglasRolServicio::Corregir(DatosRolServicio& d) {
  bool cambio = positivo(d.ValorParticipacion);
  cambio = positivo(d.DeducirTDC) || cambio;
  if (d.ModoParticipacion == DatosRolServicio::Porcentaje) cambio = tope(d.ValorParticipacion) || cambio;
  cambio = tope(d.DeducirTDC) || cambio;
  return cambio;
}
