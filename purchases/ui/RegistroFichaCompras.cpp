#include "ui/RegistroFichaCompras.h"

#include "fichas/FabricaFichas.h"
#include "ui/frmCompras.h"

void RegistrarFichaCompras() {
  FabricaFichas::Registrar(frmCompras::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmCompras(EntornoCompras::DeLaAplicacion()); });
}
