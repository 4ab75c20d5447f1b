/*
 * Holds the function that shows the items and warehouses dialog and passes requests on to it.
 * Instalar sets it and Pedir calls it, sharing it under a mutex.
 */
#include "PeticionDepositos.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
PeticionDepositos::Funcion g_funcion;
}  // namespace

void PeticionDepositos::Instalar(Funcion funcion) {
  QMutexLocker bloqueo(&g_mutex);
  g_funcion = std::move(funcion);
}

bool PeticionDepositos::Pedir(clsDB& db, const QString& inventario, bool expreso, const Preparacion& p,
                              FiltroItems& filtro) {
  // Copied under the lock but called after its release, so an open dialog doesn't block Instalar
  // or another request.
  Funcion f;
  {
    QMutexLocker bloqueo(&g_mutex);
    f = g_funcion;
  }
  if (!f) {
    qInfo().noquote() << "reportes: el diálogo de artículos y depósitos no está disponible; no se elige nada";
    return false;
  }
  return f(db, inventario, expreso, p, filtro);
}

FiltroItems PeticionDepositos::Predeterminado(const Preparacion& p) {
  FiltroItems f;
  // An unset optional leaves the default of FiltroItems alone.
  if (p.agruparPorDepositosFijo) f.agruparPorDepositos = *p.agruparPorDepositosFijo;
  if (p.incluirCantidadCeroInicial) f.incluirCantidadCero = *p.incluirCantidadCeroInicial;
  f.habilitarBotonSeriales = p.habilitarSeriales;
  return f;
}
