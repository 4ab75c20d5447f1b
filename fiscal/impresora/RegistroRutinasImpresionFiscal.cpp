/*
 * Maps each printer type to its sale routine, in one process-wide table guarded by a mutex.
 */
#include "impresora/RegistroRutinasImpresionFiscal.h"

#include <map>
#include <mutex>

namespace {

struct Tabla {
  std::mutex mutex;
  std::map<qint32, RegistroRutinasImpresionFiscal::Rutina> rutinas;
};

Tabla& tabla() {
  // Built on first use, so registrations during static initialisation find it ready.
  static Tabla t;
  return t;
}

}  // namespace

void RegistroRutinasImpresionFiscal::Registrar(qint32 tipo, Rutina rutina) {
  auto& t = tabla();
  std::lock_guard<std::mutex> l(t.mutex);
  if (rutina)
    t.rutinas[tipo] = std::move(rutina);
  else
    t.rutinas.erase(tipo);
}

RegistroRutinasImpresionFiscal::Rutina RegistroRutinasImpresionFiscal::Buscar(qint32 tipo) {
  auto& t = tabla();
  std::lock_guard<std::mutex> l(t.mutex);
  auto it = t.rutinas.find(tipo);
  // A copy, so the routine runs without the lock.
  return it == t.rutinas.end() ? Rutina() : it->second;
}
