#include "ServiciosDialogosFichas.h"

#include "ServicioVecino.h"

namespace {
ServiciosDialogosFichas* g_servicio = nullptr;
}

QString ServiciosDialogosFichas::PedirLista(QWidget*, bool, bool& seAcepto) {
  seAcepto = false;
  ServicioVecino::avisarNoDisponible(QStringLiteral("La definición de listas de elementos"));
  return {};
}

ServiciosDialogosFichas& ServiciosDialogosFichas::actual() {
  static ServiciosDialogosFichas ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosDialogosFichas::establecer(ServiciosDialogosFichas* servicio) { g_servicio = servicio; }
