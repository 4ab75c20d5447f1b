#include "ui/RegistroFiscal.h"

#include <memory>

#include "RegistroServicios.h"
#include "cola/ui/RegistroColaFiscal.h"
#include "configuracion/AjustesImpresoraFiscalEstacion.h"
#include "correlativos/IPedirCorrelativo.h"
#include "drivers/bmc/RegistroDriverBMC.h"
#include "familias/RegistroRutinasFamilias.h"
#include "fichas/FabricaFichas.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"
#include "numeracion/ui/frmCambioCorrelativo.h"
#include "reportes/IDialogosReportesFiscales.h"
#include "reportes/ui/DialogosReportesFiscalesQt.h"
#include "ui/PedirCorrelativoQt.h"

void RegistrarFiscal() {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  RegistroServicios::Instalar<IPedirCorrelativo>(std::make_shared<PedirCorrelativoQt>());
  // The dates and numbers the fiscal reports ask.
  RegistroServicios::Instalar<IDialogosReportesFiscales>(std::make_shared<DialogosReportesFiscalesQt>());

  // The numbering card (its browse list is the core's).
  FabricaFichas::Registrar(frmCambioCorrelativo::kFicha, [](qint32) -> FichaRegistro* { return new frmCambioCorrelativo; });
  // The fiscal print queue: its window and the queue behind the controller.
  RegistrarColaFiscal();
  // The sale routines of the older printer families (types 0, 2, 3, 4).
  RegistrarRutinasFamilias();
  // The BMC / HKA driver (type 1), printed through the interface sale.
  RegistrarDriverBMC();
  // The controller's settings: the workstation's stored ones, unless the
  // program installed others first.
  if (!RegistroServicios::instalado<IConfiguracionImpresoraFiscal>())
    RegistroServicios::Instalar<IConfiguracionImpresoraFiscal>(std::make_shared<AjustesImpresoraFiscalEstacion>());
}
