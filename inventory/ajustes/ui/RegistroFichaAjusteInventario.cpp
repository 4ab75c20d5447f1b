/*
 * Registers a factory for the adjustment card; each request builds a window on an environment
 * fetched at that moment.
 */
#include "RegistroFichaAjusteInventario.h"

#include "fichas/FabricaFichas.h"
#include "frmAjusteInventario.h"

namespace {

// Being a function-local static, it is constructed on first use, so a provider can be set from any
// start-up code.
std::function<EntornoAjuste()>& entorno() {
  static std::function<EntornoAjuste()> e;
  return e;
}

EntornoAjuste entornoActual() { return entorno() ? entorno()() : EntornoAjuste::DeLaAplicacion(); }

}  // namespace

void RegistroFichaAjusteInventario::EstablecerEntorno(std::function<EntornoAjuste()> e) { entorno() = std::move(e); }

frmAjusteInventario* RegistroFichaAjusteInventario::Crear(EntornoAjuste e) {
  return new frmAjusteInventario(std::move(e));
}

void RegistroFichaAjusteInventario::Registrar() {
  FabricaFichas::Registrar(kFichaAjuste, [](qint32) -> FichaRegistro* { return Crear(entornoActual()); });
}

void RegistroFichaAjusteInventario::Quitar() { FabricaFichas::Quitar(kFichaAjuste); }
