/*
 * Answers every card number as unknown and notes the call, without examining the number or the
 * search arguments. Callers must test for an empty query before running it.
 */
#include "ServiciosRegistroFichas.h"

#include "ObservadorRespaldos.h"

QString ServiciosRegistroFichas::TituloFicha(qint32) {
  ObservadorRespaldos::anotar("ServiciosRegistroFichas::TituloFicha");
  return {};
}

QString ServiciosRegistroFichas::CadenaBusquedaFicha(BusquedaFicha&) {
  ObservadorRespaldos::anotar("ServiciosRegistroFichas::CadenaBusquedaFicha");
  return {};
}

QString ServiciosRegistroFichas::CadenaExisteRegistro(qint32, const QString&) {
  ObservadorRespaldos::anotar("ServiciosRegistroFichas::CadenaExisteRegistro");
  return {};
}

bool ServiciosRegistroFichas::TablaClaveFicha(qint32, QString& tabla, QString& campoClave) {
  ObservadorRespaldos::anotar("ServiciosRegistroFichas::TablaClaveFicha");
  // Both names are emptied so that a reused variable cannot point at another card's table.
  tabla.clear();
  campoClave.clear();
  return false;
}
