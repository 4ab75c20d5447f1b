#include "HistorialRegistro.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Historial {
  std::mutex cerrojo;
  bool activo = false;
  std::map<std::string, std::vector<std::weak_ptr<void>>, std::less<>> instalados;
};

// Never destroyed, like the registry it follows.
Historial& historial() {
  static Historial* h = new Historial;
  return *h;
}

}  // namespace

void HistorialRegistro::Empezar() {
  Historial& h = historial();
  std::lock_guard l(h.cerrojo);
  h.activo = true;
  h.instalados.clear();
}

void HistorialRegistro::Terminar() {
  Historial& h = historial();
  std::lock_guard l(h.cerrojo);
  h.activo = false;
  h.instalados.clear();
}

void HistorialRegistro::Anotar(std::string_view clave, const std::shared_ptr<void>& implementacion) {
  if (!implementacion) return;
  Historial& h = historial();
  std::lock_guard l(h.cerrojo);
  if (!h.activo) return;
  auto it = h.instalados.find(clave);
  if (it == h.instalados.end()) it = h.instalados.emplace(std::string(clave), std::vector<std::weak_ptr<void>>{}).first;
  it->second.push_back(implementacion);
}

std::vector<std::shared_ptr<void>> HistorialRegistro::vivos(std::string_view clave) {
  Historial& h = historial();
  std::lock_guard l(h.cerrojo);
  std::vector<std::shared_ptr<void>> r;
  auto it = h.instalados.find(clave);
  if (it == h.instalados.end()) return r;
  for (auto p = it->second.rbegin(); p != it->second.rend(); ++p)
    if (std::shared_ptr<void> vivo = p->lock()) {
      bool repetido = false;
      for (const auto& v : r) repetido = repetido || v.get() == vivo.get();
      if (!repetido) r.push_back(std::move(vivo));
    }
  return r;
}
