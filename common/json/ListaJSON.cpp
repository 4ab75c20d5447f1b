#include "json/ListaJSON.h"

ValorJSON ListaJSON::Item(int posicion) const {
  if (posicion < 1 || posicion > Count()) return {};
  return valores_[static_cast<size_t>(posicion - 1)];
}
