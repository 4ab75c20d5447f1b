/*
 * Creates the fiscal configuration dialog through an installed factory, copied under the mutex and
 * called after its release; with none installed, Crear returns null.
 */
#include "DialogoConfiguracionFiscal.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
DialogoConfiguracionFiscal::Fabrica g_fabrica;
}  // namespace

void DialogoConfiguracionFiscal::InstalarFabrica(Fabrica fabrica) {
  QMutexLocker bloqueo(&g_mutex);
  g_fabrica = std::move(fabrica);
}

std::unique_ptr<DialogoConfiguracionFiscal> DialogoConfiguracionFiscal::Crear() {
  Fabrica f;
  {
    QMutexLocker bloqueo(&g_mutex);
    f = g_fabrica;
  }
  return f ? f() : nullptr;
}
