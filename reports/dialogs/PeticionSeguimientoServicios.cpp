/*
 * Holds the follow-up handler in a mutex-guarded global and passes the question on, or declines
 * when none is installed.
 */
#include "PeticionSeguimientoServicios.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
PeticionSeguimientoServicios::Funcion g_funcion;
}  // namespace

void PeticionSeguimientoServicios::Instalar(Funcion funcion) {
  QMutexLocker bloqueo(&g_mutex);
  g_funcion = std::move(funcion);
}

bool PeticionSeguimientoServicios::PedirSeguimientoServicios(clsDB& db, const QDate& hoy, Respuesta& respuesta) {
  // Calling a copy outside the lock lets the handler itself call Instalar without deadlocking.
  Funcion f;
  {
    QMutexLocker bloqueo(&g_mutex);
    f = g_funcion;
  }
  if (!f) {
    qInfo().noquote() << "reportes: el diálogo de seguimiento de servicios no está disponible; no se elige nada";
    return false;
  }
  return f(db, hoy, respuesta);
}
