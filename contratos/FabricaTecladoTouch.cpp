#include "FabricaTecladoTouch.h"

std::unique_ptr<TecladoTouch> FabricaTecladoTouch::Crear() const {
  if (crear_) {
    if (auto t = crear_()) return t;
  }
  return std::make_unique<TecladoTouch>();
}
