#include <mutex>

#include "sincronizacion/CuerpoCambioGarantia.h"
#include "sincronizacion/CuerposSincronizacion.h"

void CuerposSincronizacion::InstalarTodos() {
  static std::once_flag una;
  std::call_once(una, [] {
    // One line a body: its own Registrar() puts it under its codes.
    CuerpoCambioGarantia::Registrar();
  });
}
