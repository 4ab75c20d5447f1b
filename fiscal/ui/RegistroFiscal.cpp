#include "ui/RegistroFiscal.h"

#include <memory>

#include "RegistroServicios.h"
#include "correlativos/IPedirCorrelativo.h"
#include "fichas/FabricaFichas.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "numeracion/ui/frmCambioCorrelativo.h"
#include "ui/PedirCorrelativoQt.h"

void RegistrarFiscal() {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  RegistroServicios::Instalar<IPedirCorrelativo>(std::make_shared<PedirCorrelativoQt>());

  // P2: the numbering card (its browse list is the core's).
  {
    FabricaFichas::Registrar(frmCambioCorrelativo::kFicha,
                             [](qint32) -> FichaRegistro* { return new frmCambioCorrelativo; });
  }
}
