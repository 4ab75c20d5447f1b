#include "mantenimiento/RegistroMantenimientoImpresoraFiscal.h"

#include <map>
#include <mutex>

namespace {

struct Tabla {
  std::mutex mutex;
  std::map<qint32, RegistroMantenimientoImpresoraFiscal::Creador> creadores;
};

Tabla& tabla() {
  static Tabla t;
  return t;
}

}  // namespace

void RegistroMantenimientoImpresoraFiscal::Registrar(qint32 tipo, Creador creador) {
  auto& t = tabla();
  std::lock_guard<std::mutex> l(t.mutex);
  if (creador)
    t.creadores[tipo] = std::move(creador);
  else
    t.creadores.erase(tipo);
}

std::unique_ptr<IMantenimientoImpresoraFiscal> RegistroMantenimientoImpresoraFiscal::Crear(qint32 tipo) {
  Creador creador;
  {
    auto& t = tabla();
    std::lock_guard<std::mutex> l(t.mutex);
    auto it = t.creadores.find(tipo);
    if (it != t.creadores.end()) creador = it->second;
  }
  return creador ? creador() : nullptr;
}
