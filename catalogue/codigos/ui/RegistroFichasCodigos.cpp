/*
 * Makes the two cards available through the factory, where each lambda ignores its argument and
 * creates a fresh card, then switches on item-code resolution and the tags service.
 */
#include "codigos/ui/RegistroFichasCodigos.h"

#include "codigos/ResolutorCodigoItem.h"
#include "codigos/ui/frmBarcodes.h"
#include "fichas/FabricaFichas.h"
#include "marcas/ui/frmMarcas.h"
#include "tags/ui/ServiciosTagsCatalogo.h"

void RegistrarFichasCodigos() {
  FabricaFichas::Registrar(frmMarcas::kFicha, [](qint32) -> FichaRegistro* { return new frmMarcas; });
  FabricaFichas::Registrar(frmBarcodes::kFicha, [](qint32) -> FichaRegistro* { return new frmBarcodes; });
  ResolutorCodigoItem::Registrar();
  ServiciosTagsCatalogo::Instalar();
}
