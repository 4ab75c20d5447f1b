/*
 * Gives access to the card registry through one replaceable global pointer; while none is
 * installed, actual() returns a static default object, so callers always get a usable reference.
 */
#include "fichas/ServiciosRegistroFichas.h"

namespace {
ServiciosRegistroFichas* g_servicio = nullptr;
}

QString ServiciosRegistroFichas::TituloFicha(qint32) { return {}; }

QString ServiciosRegistroFichas::CadenaBusquedaFicha(const PeticionCadenaBusqueda&, QString& PatronColumnas) {
  PatronColumnas.clear();
  return {};
}

ServiciosRegistroFichas& ServiciosRegistroFichas::actual() {
  static ServiciosRegistroFichas ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosRegistroFichas::establecer(ServiciosRegistroFichas* servicio) { g_servicio = servicio; }
