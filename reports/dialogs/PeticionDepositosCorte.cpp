/*
 * Keeps one program-wide handler behind a mutex and forwards the question to it. Without a handler
 * the answer is false and r stays as it was.
 */
#include "PeticionDepositosCorte.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
PeticionDepositosCorte::Funcion g_funcion;
}  // namespace

void PeticionDepositosCorte::Instalar(Funcion funcion) {
  QMutexLocker bloqueo(&g_mutex);
  g_funcion = std::move(funcion);
}

bool PeticionDepositosCorte::Pedir(clsDB& db, const QString& inventario, bool expreso,
                                   const PeticionDepositos::Preparacion& p, const QDate& hoy, Respuesta& r) {
  // The handler runs from a copy, after the lock is released, so a window left open does not hold
  // up Instalar.
  Funcion f;
  {
    QMutexLocker bloqueo(&g_mutex);
    f = g_funcion;
  }
  if (!f) {
    qInfo().noquote() << "reportes: el diálogo de artículos y depósitos con fecha de corte no está disponible; no "
                         "se elige nada";
    return false;
  }
  return f(db, inventario, expreso, p, hoy, r);
}
