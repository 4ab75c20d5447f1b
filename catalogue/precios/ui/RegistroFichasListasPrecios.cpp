/*
 * Ties kFicha to a maker that returns a new frmListaDePrecios per call.
 */
#include "precios/ui/RegistroFichasListasPrecios.h"

#include "fichas/FabricaFichas.h"
#include "precios/ui/frmListaDePrecios.h"

void RegistrarFichasListasPrecios() {
  FabricaFichas::Registrar(frmListaDePrecios::kFicha, [](qint32) -> FichaRegistro* { return new frmListaDePrecios; });
}
