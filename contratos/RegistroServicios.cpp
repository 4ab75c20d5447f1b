/*
 * Keeps one entry per service key, holding the installed implementation and a lazily built
 * fallback, behind a single reader-writer lock. Look-ups prefer the installed object and otherwise
 * create and keep the fallback. Installing and removing swap the installed pointer under the
 * exclusive lock but let the old object go after it is released, because its destructor may come
 * back here. A second list with its own mutex collects the names of decorators reported as having
 * no base.
 */
#include "RegistroServicios.h"

#include <cxxabi.h>

#include <cstdlib>

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "HistorialRegistro.h"
#include "InstalacionSobre.h"
#include "ServiciosInstalados.h"

namespace {

// Both may be null: a service installed before its first look-up has no fallback yet, and removing
// the installed one leaves the fallback in place.
struct Entrada {
  std::shared_ptr<void> instalado;
  std::shared_ptr<void> respaldo;
};

struct Almacen {
  std::shared_mutex cerrojo;
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, Entrada, std::less<>> entradas;
};

// Never destroyed: an implementation still in use by a static object that
// goes at exit after this file's statics must not be released under it.
// The program empties it with RetirarTodos before its own objects go.
Almacen& almacen() {
  static Almacen* a = new Almacen;
  return *a;
}

}  // namespace

// Two threads may both build a fallback for the same key; the first one stored wins and both get
// that one.
std::shared_ptr<void> RegistroServicios::buscar(std::string_view clave, Fabrica respaldo) {
  Almacen& a = almacen();
  {
    std::shared_lock lectura(a.cerrojo);
    auto it = a.entradas.find(clave);
    if (it != a.entradas.end()) {
      if (it->second.instalado) return it->second.instalado;
      if (it->second.respaldo) return it->second.respaldo;
    }
  }
  // Built outside the lock: a fallback's constructor may itself look up a
  // service.
  std::shared_ptr<void> nuevo = respaldo();
  // The entry is checked again because another thread may have installed or stored something while
  // no lock was held. A surplus object in nuevo, declared before this lock, is destroyed after the
  // unlock.
  std::unique_lock escritura(a.cerrojo);
  Entrada& e = a.entradas[std::string(clave)];
  if (e.instalado) return e.instalado;
  if (!e.respaldo) e.respaldo = std::move(nuevo);
  return e.respaldo;
}

std::shared_ptr<void> RegistroServicios::buscarInstalado(std::string_view clave) {
  Almacen& a = almacen();
  std::shared_lock lectura(a.cerrojo);
  auto it = a.entradas.find(clave);
  return it == a.entradas.end() ? nullptr : it->second.instalado;
}

std::shared_ptr<void> RegistroServicios::poner(std::string_view clave, std::shared_ptr<void> implementacion) {
  Almacen& a = almacen();
  std::shared_ptr<void> anterior;
  {
    std::unique_lock escritura(a.cerrojo);
    auto it = a.entradas.find(clave);
    if (it == a.entradas.end()) {
      if (!implementacion) return nullptr;
      it = a.entradas.emplace(std::string(clave), Entrada{}).first;
    }
    // Must come before the move below, which leaves implementacion empty.
    HistorialRegistro::Anotar(clave, implementacion);
    anterior = std::exchange(it->second.instalado, std::move(implementacion));
  }
  // The replaced implementation is handed back outside the lock: its
  // destructor may look up services too.
  return anterior;
}

// Compares addresses under the same lock that removes, so a replacement installed in between is
// not taken out by mistake.
void RegistroServicios::retirarSiEs(std::string_view clave, const void* implementacion) {
  Almacen& a = almacen();
  std::shared_ptr<void> anterior;
  {
    std::unique_lock escritura(a.cerrojo);
    auto it = a.entradas.find(clave);
    if (it == a.entradas.end() || it->second.instalado.get() != implementacion) return;
    anterior = std::move(it->second.instalado);
  }
}

void RegistroServicios::RetirarTodos() {
  Almacen& a = almacen();
  // Declared outside the block so that the implementations are destroyed after the lock is
  // released.
  std::map<std::string, std::shared_ptr<void>> anteriores;
  {
    std::unique_lock escritura(a.cerrojo);
    for (auto& [clave, e] : a.entradas)
      if (e.instalado) anteriores.emplace(clave, std::move(e.instalado));
  }
}

namespace {

// Turns "13ServiciosCaja" into "ServiciosCaja"; a key that cannot be demangled is returned
// unchanged.
std::string Legible(const std::string& clave) {
  int estado = 0;
  char* legible = abi::__cxa_demangle(clave.c_str(), nullptr, nullptr, &estado);
  std::string r = estado == 0 && legible ? std::string(legible) : clave;
  std::free(legible);
  return r;
}

struct Rechazos {
  std::mutex cerrojo;
  std::vector<std::string> nombres;
};

Rechazos& rechazos() {
  static Rechazos* r = new Rechazos;
  return *r;
}

}  // namespace

void AnotarDecoradorSinBase(const char* decorador) {
  Rechazos& r = rechazos();
  std::lock_guard bloqueo(r.cerrojo);
  r.nombres.push_back(Legible(decorador));
}

std::vector<std::string> DecoradoresSinBase() {
  Rechazos& r = rechazos();
  std::lock_guard bloqueo(r.cerrojo);
  return r.nombres;
}

// The order is that of the mangled keys, so the readable names need not come out alphabetically.
std::vector<std::string> ServiciosInstalados() {
  Almacen& a = almacen();
  std::vector<std::string> r;
  std::shared_lock lectura(a.cerrojo);
  for (const auto& [clave, e] : a.entradas) {
    if (e.instalado) r.push_back(Legible(clave));
  }
  return r;
}
