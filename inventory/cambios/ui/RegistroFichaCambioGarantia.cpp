/*
 * Registers a factory for the card that builds a new window each time it is asked, with an
 * environment taken at that moment from the function set by EstablecerEntorno or, when that is
 * empty, from the application.
 */
#include "cambios/ui/RegistroFichaCambioGarantia.h"

#include "cambios/ui/frmCambioSerialGarantia.h"
#include "fichas/FabricaFichas.h"

namespace {

// Built on first use, so it is ready whatever the order of static initialisation.
std::function<EntornoCambioGarantia()>& entorno() {
  static std::function<EntornoCambioGarantia()> e;
  return e;
}

EntornoCambioGarantia entornoActual() { return entorno() ? entorno()() : EntornoCambioGarantia::DeLaAplicacion(); }

}  // namespace

void RegistroFichaCambioGarantia::EstablecerEntorno(std::function<EntornoCambioGarantia()> e) {
  entorno() = std::move(e);
}

frmCambioSerialGarantia* RegistroFichaCambioGarantia::Crear(EntornoCambioGarantia e) {
  return new frmCambioSerialGarantia(std::move(e));
}

void RegistroFichaCambioGarantia::Registrar() {
  FabricaFichas::Registrar(kFicha, [](qint32) -> FichaRegistro* { return Crear(entornoActual()); });
}

void RegistroFichaCambioGarantia::Quitar() { FabricaFichas::Quitar(kFicha); }
