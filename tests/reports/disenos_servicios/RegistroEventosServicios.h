#pragma once
// The service designs' hooks, registered once for the whole test program
// (hooks chain: registering twice would run them twice).
#include "designs/EventosComunes.h"
#include "designs/EventosServicios.h"

inline void RegistrarEventosServicios() {
  static const bool hecho = [] {
    EventosComunes::Registrar();
    EventosServicios::Registrar();
    return true;
  }();
  (void)hecho;
}
