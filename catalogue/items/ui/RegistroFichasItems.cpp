#include "items/ui/RegistroFichasItems.h"

#include "fichas/FabricaFichas.h"
#include "items/ui/frmItems.h"

void RegistrarFichasItems() {
  FabricaFichas::Registrar(frmItems::kFicha, [](qint32) -> FichaRegistro* { return new frmItems; });
}
