/*
 * Registers a factory that makes a new window per call, ignoring its number.
 */
#include "enlinea/ui/InstalacionXMLISLR.h"

#include "enlinea/ui/frmXMLISLR.h"
#include "fichas/FabricaFichas.h"

void InstalacionXMLISLR::Instalar() {
  FabricaFichas::Registrar(frmXMLISLR::kFicha, [](qint32) -> FichaRegistro* { return new frmXMLISLR; });
}
