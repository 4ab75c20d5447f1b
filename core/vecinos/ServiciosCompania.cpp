/*
 * Keeps the installed company service; without one, both selection calls show a notice and report
 * that nothing was chosen.
 */
#include "vecinos/ServiciosCompania.h"

#include "vecinos/ServicioVecino.h"

namespace {
ServiciosCompania* g_servicio = nullptr;
}

bool ServiciosCompania::SeleccionarCompaniaSesion(bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de compañía"));
  return false;
}

QString ServiciosCompania::SeleccionarCompania(bool& seAcepto, bool, bool, const QString&, QString&) {
  // Written here because the caller's variable may already hold true; the branch code is left as
  // it came in.
  seAcepto = false;
  ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de compañía"));
  return {};
}

ServiciosCompania& ServiciosCompania::actual() {
  static ServiciosCompania ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosCompania::establecer(ServiciosCompania* servicio) { g_servicio = servicio; }
