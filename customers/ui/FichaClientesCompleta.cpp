/*
 * Keeps one creator in a function-local static, built on first use; a later Instalar replaces it.
 */
#include "ui/FichaClientesCompleta.h"

namespace {
FichaClientesCompleta::Creador& creador() {
  static FichaClientesCompleta::Creador c;
  return c;
}
}  // namespace

void FichaClientesCompleta::Instalar(Creador c) { creador() = std::move(c); }

FichaRegistro* FichaClientesCompleta::Crear() { return creador() ? creador()() : nullptr; }
