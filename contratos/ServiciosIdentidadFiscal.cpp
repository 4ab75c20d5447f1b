#include "ServiciosIdentidadFiscal.h"

namespace {
ServiciosIdentidadFiscal* g_servicio = nullptr;
}

QString ServiciosIdentidadFiscal::FormatoImpreso(const QString&, const QString& texto) { return texto; }

ServiciosIdentidadFiscal& ServiciosIdentidadFiscal::actual() {
  static ServiciosIdentidadFiscal ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosIdentidadFiscal::establecer(ServiciosIdentidadFiscal* servicio) { g_servicio = servicio; }
