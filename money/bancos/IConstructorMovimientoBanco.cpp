/*
 * Keeps one process-wide bank movement builder behind a mutex and creates the unavailable default
 * when none is set.
 */
#include "bancos/IConstructorMovimientoBanco.h"

#include <mutex>

namespace {

std::mutex& cerrojo() {
  static std::mutex m;
  return m;
}
std::shared_ptr<IConstructorMovimientoBanco>& instalado() {
  static std::shared_ptr<IConstructorMovimientoBanco> b;
  return b;
}

}  // namespace

std::shared_ptr<IConstructorMovimientoBanco> IConstructorMovimientoBanco::Instalado() {
  std::lock_guard<std::mutex> l(cerrojo());
  if (!instalado()) instalado() = std::make_shared<IConstructorMovimientoBanco>();
  return instalado();
}

void IConstructorMovimientoBanco::Instalar(std::shared_ptr<IConstructorMovimientoBanco> bancos) {
  std::lock_guard<std::mutex> l(cerrojo());
  // After a null install the next Instalado() creates the default again; callers holding the
  // earlier pointer keep that object.
  instalado() = std::move(bancos);
}
