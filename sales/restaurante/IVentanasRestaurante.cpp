#include "restaurante/IVentanasRestaurante.h"

bool IVentanasRestaurante::SeleccionarMesa(const std::vector<MesaLibre>&, qint32& elegida) {
  elegida = -1;
  return false;
}
