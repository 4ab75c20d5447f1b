/*
 * Registers a creator with FabricaFichas that returns a new frmPos03 per call.
 */
#include "touch/ui/RegistroFichasPos03.h"

#include "fichas/FabricaFichas.h"
#include "touch/ui/frmPos03.h"

void RegistrarFichasPos03() {
  FabricaFichas::Registrar(frmPos03::kFicha, [](qint32) -> FichaRegistro* { return new frmPos03; });
}
