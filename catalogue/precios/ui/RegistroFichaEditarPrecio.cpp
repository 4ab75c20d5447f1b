/*
 * Ties kFicha to a maker that returns a new frmEditarPrecio per call.
 */
#include "precios/ui/RegistroFichaEditarPrecio.h"

#include "fichas/FabricaFichas.h"
#include "precios/ui/frmEditarPrecio.h"

void RegistrarFichaEditarPrecio() {
  FabricaFichas::Registrar(frmEditarPrecio::kFicha, [](qint32) -> FichaRegistro* { return new frmEditarPrecio; });
}
