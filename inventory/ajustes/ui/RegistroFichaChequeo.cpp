/*
 * Registers a factory for the stock check card, asking for the environment anew each time a window
 * is built.
 */
#include "ajustes/ui/RegistroFichaChequeo.h"

#include "fichas/FabricaFichas.h"

namespace {

std::function<frmChequeoInventario::Entorno()>& entorno() {
  static std::function<frmChequeoInventario::Entorno()> e;
  return e;
}

}  // namespace

void RegistroFichaChequeo::EstablecerEntorno(std::function<frmChequeoInventario::Entorno()> e) {
  entorno() = std::move(e);
}

// The window is created without a parent, so whoever receives the pointer becomes responsible for
// it.
frmChequeoInventario* RegistroFichaChequeo::Crear(frmChequeoInventario::Entorno e) {
  return new frmChequeoInventario(std::move(e));
}

void RegistroFichaChequeo::Registrar() {
  FabricaFichas::Registrar(frmChequeoInventario::kFicha, [](qint32) -> FichaRegistro* {
    return Crear(entorno() ? entorno()() : frmChequeoInventario::Entorno::DeLaAplicacion());
  });
}

void RegistroFichaChequeo::Quitar() { FabricaFichas::Quitar(frmChequeoInventario::kFicha); }
