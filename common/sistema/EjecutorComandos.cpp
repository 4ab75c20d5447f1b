#include "sistema/EjecutorComandos.h"

#include "sistema/EjecutorQProcess.h"

#include <atomic>

namespace {
std::atomic<IEjecutorComandos*> g_ejecutor{nullptr};
}  // namespace

IEjecutorComandos& EjecutorComandos::actual() {
  if (IEjecutorComandos* e = g_ejecutor.load()) return *e;
  static EjecutorQProcess real;
  return real;
}

void EjecutorComandos::establecer(IEjecutorComandos* ejecutor) { g_ejecutor.store(ejecutor); }
