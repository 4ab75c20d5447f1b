#include "unidades/ui/RegistroFichasUnidades.h"

#include "fichas/FabricaFichas.h"
#include "unidades/ui/frmUnidades.h"

void RegistrarFichasUnidades() {
  FabricaFichas::Registrar(frmUnidades::kFicha, [](qint32) -> FichaRegistro* { return new frmUnidades; });
}
