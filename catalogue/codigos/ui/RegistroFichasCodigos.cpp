#include "codigos/ui/RegistroFichasCodigos.h"

#include "codigos/LongitudCodigoItem.h"
#include "codigos/clsGTIN.h"
#include "codigos/ui/frmBarcodes.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ResolucionCodigoItem.h"
#include "marcas/ui/frmMarcas.h"
#include "tags/ui/ServiciosTagsCatalogo.h"

void RegistrarFichasCodigos() {
  FabricaFichas::Registrar(frmMarcas::kFicha, [](qint32) -> FichaRegistro* { return new frmMarcas; });
  FabricaFichas::Registrar(frmBarcodes::kFicha, [](qint32) -> FichaRegistro* { return new frmBarcodes; });
  LongitudCodigoItem::Instalar();
  ResolucionCodigoItem::EstablecerFormasAlternas([](const QString& c) { return clsGTIN::FormasAlternas(c); });
  ServiciosTagsCatalogo::Instalar();
}
