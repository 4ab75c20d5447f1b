/*
 * Keeps the factory of the generation window and makes windows from it on request.
 */
#include "computed/IVentanaReporteTemporal.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
IVentanaReporteTemporal::Fabrica& fabrica() {
  // Built on first use, so it exists even for a call made during static initialisation.
  static IVentanaReporteTemporal::Fabrica f;
  return f;
}
}  // namespace

void IVentanaReporteTemporal::Instalar(Fabrica f) {
  QMutexLocker l(&g_mutex);
  fabrica() = std::move(f);
}

std::unique_ptr<IVentanaReporteTemporal> IVentanaReporteTemporal::Crear(IAplicacion& aplicacion, clsDB& db) {
  Fabrica f;
  {
    QMutexLocker l(&g_mutex);
    // Copied so that the factory runs with the mutex released.
    f = fabrica();
  }
  if (!f) {
    qInfo().noquote() << "reportes: la ventana de generación de reportes no está disponible; no se genera nada";
    return nullptr;
  }
  return f(aplicacion, db);
}
