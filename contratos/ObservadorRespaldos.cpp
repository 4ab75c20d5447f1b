#include "ObservadorRespaldos.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& cerrojo() {
  static std::mutex m;
  return m;
}

ObservadorRespaldos::Observador& actual() {
  static ObservadorRespaldos::Observador o;
  return o;
}

}  // namespace

ObservadorRespaldos::Observador ObservadorRespaldos::observar(Observador observador) {
  std::lock_guard<std::mutex> l(cerrojo());
  std::swap(actual(), observador);
  return observador;
}

void ObservadorRespaldos::anotar(const QString& que) {
  Observador o;
  {
    std::lock_guard<std::mutex> l(cerrojo());
    o = actual();
  }
  // Called outside the lock: the watcher may look up services itself.
  if (o) o(que);
}
