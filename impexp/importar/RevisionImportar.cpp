/*
 * Holds one process-wide callback in a function-local static built on first use; Instalar replaces
 * it and Revisar calls it, answering false while it is empty.
 */
#include "importar/RevisionImportar.h"

#include <utility>

namespace {
RevisionImportar::Mostrar& mostrarInstalado() {
  static RevisionImportar::Mostrar m;
  return m;
}
}  // namespace

void RevisionImportar::Instalar(Mostrar mostrar) { mostrarInstalado() = std::move(mostrar); }

bool RevisionImportar::Instalada() { return static_cast<bool>(mostrarInstalado()); }

bool RevisionImportar::Revisar(IClaseImportar& importador) {
  const auto& m = mostrarInstalado();
  return m ? m(importador) : false;
}
