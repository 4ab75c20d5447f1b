#include "nucleo/IVentanasCore.h"

#include <atomic>

#include "nucleo/VentanasCoreDesatendidas.h"

namespace {
std::atomic<IVentanasCore*> g_ventanas{nullptr};
}

IVentanasCore::~IVentanasCore() = default;

IVentanasCore& IVentanasCore::actual() {
  static VentanasCoreDesatendidas desatendidas;
  IVentanasCore* v = g_ventanas.load();
  return v ? *v : desatendidas;
}

void IVentanasCore::establecer(IVentanasCore* ventanas) { g_ventanas.store(ventanas); }
