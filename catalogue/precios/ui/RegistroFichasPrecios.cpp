#include "precios/ui/RegistroFichasPrecios.h"

#include "fichas/FabricaFichas.h"
#include "precios/ui/frmPrecios.h"

void RegistrarFichasPrecios() {
  FabricaFichas::Registrar(frmPrecios::kFicha, [](qint32) -> FichaRegistro* { return new frmPrecios; });
}
