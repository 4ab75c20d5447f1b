#include "ServiciosRegistroFichas.h"

QString ServiciosRegistroFichas::TituloFicha(qint32) { return {}; }

QString ServiciosRegistroFichas::CadenaBusquedaFicha(BusquedaFicha&) { return {}; }

QString ServiciosRegistroFichas::CadenaExisteRegistro(qint32, const QString&) { return {}; }

bool ServiciosRegistroFichas::TablaClaveFicha(qint32, QString& tabla, QString& campoClave) {
  tabla.clear();
  campoClave.clear();
  return false;
}
