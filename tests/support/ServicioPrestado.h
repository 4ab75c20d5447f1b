#pragma once
#include <memory>

#include "RegistroServicios.h"

// A test's stand-in, living on the test's stack or in its fixture, installed
// without the registry owning it; the test removes it (Retirar) before the
// object goes.
template <class I>
void PrestarServicio(I* implementacion) {
  if (!implementacion) {
    RegistroServicios::Retirar<I>();
    return;
  }
  RegistroServicios::Instalar<I>(std::shared_ptr<I>(implementacion, [](I*) {}));
}
