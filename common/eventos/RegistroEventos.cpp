/*
 * Hands out the process's event log through one atomic pointer; the system log used as fallback is
 * built on first need.
 */
#include "eventos/RegistroEventos.h"

#include "eventos/RegistroEventosSyslog.h"

#include <atomic>

namespace {
std::atomic<IRegistroEventos*> g_registro{nullptr};
}

IRegistroEventos& RegistroEventos::actual() {
  if (IRegistroEventos* r = g_registro.load()) return *r;
  static RegistroEventosSyslog syslog;
  return syslog;
}

void RegistroEventos::establecer(IRegistroEventos* registro) { g_registro.store(registro); }
