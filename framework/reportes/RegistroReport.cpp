/*
 * Appends items to a deque, whose growth at the end moves no existing element, and checks
 * positions, negative ones included, before indexing.
 */
#include "reportes/RegistroReport.h"

ItemReport& RegistroReport::AgregarItem(const QVariant& valor) { return items_.emplace_back(valor); }

ItemReport* RegistroReport::ItemEn(int posicion) {
  if (posicion < 0 || posicion >= CantidadItems()) return nullptr;
  return &items_[static_cast<size_t>(posicion)];
}

const ItemReport* RegistroReport::ItemEn(int posicion) const {
  if (posicion < 0 || posicion >= CantidadItems()) return nullptr;
  return &items_[static_cast<size_t>(posicion)];
}
