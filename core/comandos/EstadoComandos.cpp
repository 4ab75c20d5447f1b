#include "comandos/EstadoComandos.h"

#include <atomic>

namespace {
// Libraries may read the latch from a worker thread.
std::atomic<bool> g_modoListado{false};
std::atomic<bool> g_teclaControl{false};
std::atomic<bool> g_modoActivacion{false};
}  // namespace

bool EstadoComandos::ModoListado() { return g_modoListado.load(); }
void EstadoComandos::establecerModoListado(bool valor) { g_modoListado.store(valor); }
bool EstadoComandos::TeclaControl() { return g_teclaControl.load(); }
void EstadoComandos::establecerTeclaControl(bool valor) { g_teclaControl.store(valor); }
bool EstadoComandos::ModoActivacionPermisos() { return g_modoActivacion.load(); }
void EstadoComandos::establecerModoActivacionPermisos(bool valor) { g_modoActivacion.store(valor); }
