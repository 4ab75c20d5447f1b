#include "ServiciosDinero.h"

namespace {
ServiciosDinero* g_servicio = nullptr;
}

bool ServiciosDinero::ObtenerFactorCambio(QString&, Monto&, bool, QString&, bool&, bool, bool&) { return false; }

bool ServiciosDinero::UbicarPrecio(PeticionPrecio&, clsDB&, const clsSQLSyntaxEngine&) { return false; }

typeCostoImportacion ServiciosDinero::CostoImportacionVacio(const QString&) { return {}; }

ServiciosDinero& ServiciosDinero::actual() {
  static ServiciosDinero ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosDinero::establecer(ServiciosDinero* servicio) { g_servicio = servicio; }
