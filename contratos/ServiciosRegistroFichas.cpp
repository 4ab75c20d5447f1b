#include "ServiciosRegistroFichas.h"

namespace {
ServiciosRegistroFichas* g_servicio = nullptr;
}

QString ServiciosRegistroFichas::TituloFicha(qint32) { return {}; }

QString ServiciosRegistroFichas::CadenaBusquedaFicha(BusquedaFicha&) { return {}; }

QString ServiciosRegistroFichas::CadenaExisteRegistro(qint32, const QString&) { return {}; }

bool ServiciosRegistroFichas::TablaClaveFicha(qint32, QString& tabla, QString& campoClave) {
  tabla.clear();
  campoClave.clear();
  return false;
}

ServiciosRegistroFichas& ServiciosRegistroFichas::actual() {
  static ServiciosRegistroFichas ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosRegistroFichas::establecer(ServiciosRegistroFichas* servicio) { g_servicio = servicio; }
