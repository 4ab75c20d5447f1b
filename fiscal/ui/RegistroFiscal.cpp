#include "ui/RegistroFiscal.h"

#include <memory>

#include "RegistroServicios.h"
#include "cola/ui/RegistroColaFiscal.h"
#include "correlativos/IPedirCorrelativo.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "ui/PedirCorrelativoQt.h"

void RegistrarFiscal() {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  RegistroServicios::Instalar<IPedirCorrelativo>(std::make_shared<PedirCorrelativoQt>());
  RegistrarColaFiscal();
}
