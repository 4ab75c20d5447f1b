/*
 * Registers a maker that builds a new branches window, without parent, per call.
 */
#include "sedes/ui/RegistroFichasSedes.h"

#include "fichas/FabricaFichas.h"
#include "sedes/ui/frmClientesSedes.h"

void RegistrarFichasSedes() {
  FabricaFichas::Registrar(frmClientesSedes::kFicha, [](qint32) -> FichaRegistro* { return new frmClientesSedes; });
}
