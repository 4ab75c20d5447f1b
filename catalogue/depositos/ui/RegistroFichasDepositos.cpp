/*
 * Registers both warehouse cards under their own numbers, each with a function that ignores its
 * argument and creates a new window without parent.
 */
#include "depositos/ui/RegistroFichasDepositos.h"

#include "depositos/ui/frmDepositos.h"
#include "depositos/ui/frmDepositosUsuarios.h"
#include "fichas/FabricaFichas.h"

void RegistrarFichasDepositos() {
  FabricaFichas::Registrar(frmDepositos::kFicha, [](qint32) -> FichaRegistro* { return new frmDepositos; });
  FabricaFichas::Registrar(frmDepositosUsuarios::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmDepositosUsuarios; });
}
