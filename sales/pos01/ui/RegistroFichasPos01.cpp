#include "pos01/ui/RegistroFichasPos01.h"

#include "fichas/FabricaFichas.h"
#include "pos01/ui/frmPos01.h"

void RegistrarFichasPos01() {
  FabricaFichas::Registrar(frmPos01::kFicha, [](qint32) -> FichaRegistro* { return new frmPos01; });
}
