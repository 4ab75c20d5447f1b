/*
 * Keeps one table, shared by the whole program, from each operation to the callable that carries
 * it out; registering again replaces the entry, and an empty callable removes it.
 */
#include "ventana/OperacionesVentanaCaja.h"

#include <map>

namespace {

// Built on first use, so registering works even during another file's static initialisation.
std::map<OperacionesVentanaCaja::Operacion, OperacionesVentanaCaja::Accion>& tabla() {
  static std::map<OperacionesVentanaCaja::Operacion, OperacionesVentanaCaja::Accion> t;
  return t;
}

}  // namespace

void OperacionesVentanaCaja::Registrar(Operacion op, Accion accion) {
  if (accion) tabla()[op] = std::move(accion);
  else tabla().erase(op);
}

void OperacionesVentanaCaja::Quitar(Operacion op) { tabla().erase(op); }

bool OperacionesVentanaCaja::Instalada(Operacion op) { return tabla().count(op) > 0; }

std::optional<bool> OperacionesVentanaCaja::Ejecutar(Operacion op, const Contexto& c) {
  const auto it = tabla().find(op);
  if (it == tabla().end()) return std::nullopt;
  // A copy: the operation may install or remove others while it runs.
  const Accion accion = it->second;
  return accion(c);
}
