#include "sincronizacion/CuerposSincronizacion.h"

#include <map>
#include <mutex>

namespace {
std::mutex& cerrojo() {
  static std::mutex m;
  return m;
}
std::map<qint32, CuerposSincronizacion::Cuerpo>& cuerpos() {
  static std::map<qint32, CuerposSincronizacion::Cuerpo> c;
  return c;
}
}  // namespace

void CuerposSincronizacion::Registrar(qint32 codigo, Cuerpo cuerpo) {
  std::lock_guard<std::mutex> g(cerrojo());
  if (cuerpo)
    cuerpos()[codigo] = std::move(cuerpo);
  else
    cuerpos().erase(codigo);
}

const CuerposSincronizacion::Cuerpo* CuerposSincronizacion::Buscar(qint32 codigo) {
  std::lock_guard<std::mutex> g(cerrojo());
  const auto it = cuerpos().find(codigo);
  return it == cuerpos().end() ? nullptr : &it->second;
}
