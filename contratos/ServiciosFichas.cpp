#include "ServiciosFichas.h"

#include "ServicioVecino.h"

namespace {
ServiciosFichas* g_servicio = nullptr;
}

bool ServiciosFichas::AbrirFichaPorNumero(const PeticionFicha& peticion, QString* claveDevuelta) {
  if (claveDevuelta) claveDevuelta->clear();
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La ficha número %1").arg(peticion.numero));
}

bool ServiciosFichas::RevisarFicha(qint32 numero, int, QObject*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La lista de la ficha número %1").arg(numero));
}

ServiciosFichas& ServiciosFichas::actual() {
  static ServiciosFichas ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosFichas::establecer(ServiciosFichas* servicio) { g_servicio = servicio; }
