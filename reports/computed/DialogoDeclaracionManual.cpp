/*
 * Keeps one process-wide window factory, replaced and copied under a mutex.
 */
#include "DialogoDeclaracionManual.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
DialogoDeclaracionManual::Fabrica g_fabrica;
}  // namespace

void DialogoDeclaracionManual::InstalarFabrica(Fabrica fabrica) {
  QMutexLocker bloqueo(&g_mutex);
  g_fabrica = std::move(fabrica);
}

std::unique_ptr<DialogoDeclaracionManual> DialogoDeclaracionManual::Crear() {
  Fabrica f;
  {
    // Only the copy is locked: the factory may itself call InstalarFabrica without deadlock.
    QMutexLocker bloqueo(&g_mutex);
    f = g_fabrica;
  }
  return f ? f() : nullptr;
}
