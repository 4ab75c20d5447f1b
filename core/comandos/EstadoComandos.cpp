/*
 * Keeps three atomic flags for the whole process, plus a mutex-guarded set of declined offers that
 * matters only while the activation mode is on. Switching that mode empties the set, and both
 * offer methods test the flag before they take the lock.
 */
#include "comandos/EstadoComandos.h"

#include <QSet>

#include <atomic>
#include <mutex>

namespace {
// Libraries may read the latch from a worker thread.
std::atomic<bool> g_modoListado{false};
std::atomic<bool> g_teclaControl{false};
std::atomic<bool> g_modoActivacion{false};
std::mutex g_mutexDeclinadas;
QSet<QString> g_declinadas;
}  // namespace

bool EstadoComandos::ModoListado() { return g_modoListado.load(); }
void EstadoComandos::establecerModoListado(bool valor) { g_modoListado.store(valor); }
bool EstadoComandos::TeclaControl() { return g_teclaControl.load(); }
void EstadoComandos::establecerTeclaControl(bool valor) { g_teclaControl.store(valor); }
bool EstadoComandos::ModoActivacionPermisos() { return g_modoActivacion.load(); }
void EstadoComandos::establecerModoActivacionPermisos(bool valor) {
  {
    // Cleared before the flag is stored, so whoever sees the mode come on finds no offers from an
    // earlier activation. Setting the same value again clears them too.
    std::lock_guard<std::mutex> l(g_mutexDeclinadas);
    g_declinadas.clear();
  }
  g_modoActivacion.store(valor);
}

bool EstadoComandos::OfertaDeclinadaEnActivacion(const QString& clave) {
  if (!g_modoActivacion.load()) return false;
  std::lock_guard<std::mutex> l(g_mutexDeclinadas);
  return g_declinadas.contains(clave);
}

void EstadoComandos::RecordarOfertaDeclinada(const QString& clave) {
  if (!g_modoActivacion.load()) return;
  std::lock_guard<std::mutex> l(g_mutexDeclinadas);
  g_declinadas.insert(clave);
}
