#include "compuestos/ui/RegistroFichasCompuestos.h"

#include "compuestos/ui/frmDetallesCompuesto.h"
#include "fichas/FabricaFichas.h"

void RegistrarFichasCompuestos() {
  FabricaFichas::Registrar(frmDetallesCompuesto::kFicha, [](qint32) -> FichaRegistro* { return new frmDetallesCompuesto; });
}
