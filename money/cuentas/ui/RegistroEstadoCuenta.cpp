/*
 * Registers a factory that makes a new frmCP for each request.
 */
#include "cuentas/ui/RegistroEstadoCuenta.h"

#include "cuentas/ui/frmCP.h"
#include "fichas/FabricaFichas.h"

void RegistrarEstadoCuenta() {
  FabricaFichas::Registrar(frmCP::kFicha, [](qint32) -> FichaRegistro* { return new frmCP; });
}
