/*
 * Holds a mutex-guarded table of resolvers keyed by the lower-cased column name, so idItem and
 * IDITEM share one entry. Resolutor hands out a shared pointer, which keeps a resolver alive for
 * its caller even after it is replaced or removed.
 */
#include "fichas/ResolutoresCodigo.h"

#include <QHash>

#include <mutex>

#include "fichas/IResolutorCodigo.h"

namespace {
std::mutex g_cerrojo;

QHash<QString, std::shared_ptr<IResolutorCodigo>>& resolutores() {
  static QHash<QString, std::shared_ptr<IResolutorCodigo>> r;
  return r;
}
}  // namespace

bool ResolutoresCodigo::Registrar(const QString& campoClave, std::shared_ptr<IResolutorCodigo> resolutor) {
  if (campoClave.isEmpty() || !resolutor) return false;
  // Outlives the locked block, so a replaced resolver is destroyed with the mutex free and its
  // destructor may call back here.
  std::shared_ptr<IResolutorCodigo> anterior;
  {
    std::lock_guard<std::mutex> l(g_cerrojo);
    anterior = std::exchange(resolutores()[campoClave.toLower()], std::move(resolutor));
  }
  return true;
}

void ResolutoresCodigo::Quitar(const QString& campoClave) {
  // Declared before the lock and therefore destroyed after it is released.
  std::shared_ptr<IResolutorCodigo> anterior;
  std::lock_guard<std::mutex> l(g_cerrojo);
  anterior = resolutores().take(campoClave.toLower());
}

void ResolutoresCodigo::QuitarTodos() {
  QHash<QString, std::shared_ptr<IResolutorCodigo>> anteriores;
  std::lock_guard<std::mutex> l(g_cerrojo);
  anteriores.swap(resolutores());
}

std::shared_ptr<IResolutorCodigo> ResolutoresCodigo::Resolutor(const QString& campoClave) {
  std::lock_guard<std::mutex> l(g_cerrojo);
  return resolutores().value(campoClave.toLower());
}
