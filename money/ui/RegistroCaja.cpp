#include "ui/RegistroCaja.h"

#include "fichas/FabricaFichas.h"
#include "ui/frmCaja.h"

void RegistrarCaja() {
  // The register window: the hub's and the main window's cash commands
  // open card 22.
  FabricaFichas::Registrar(frmCaja::kFicha, [](qint32) -> FichaRegistro* { return new frmCaja; });
}
