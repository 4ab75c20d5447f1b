/*
 * Keeps one atomic session counter for the process; it starts at 0.
 */
#include "cambios/SesionActual.h"

#include <atomic>

namespace {
std::atomic<quint64>& contador() {
  static std::atomic<quint64> n{0};
  return n;
}
}  // namespace

quint64 SesionActual::numero() { return contador().load(); }

void SesionActual::nueva() { contador().fetch_add(1); }
