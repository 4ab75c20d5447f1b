#include "ui/RegistroFiscal.h"

#include <memory>

#include "RegistroServicios.h"
#include "cola/ui/RegistroColaFiscal.h"
#include "correlativos/IPedirCorrelativo.h"
#include "drivers/bmc/RegistroDriverBMC.h"
#include "drivers/epson/RegistroDriverEpson.h"
#include "drivers/vmax/RegistroDriverVMAX.h"
#include "drivers/npf542/RegistroDriverNPF542.h"
#include "cfdi/RegistroDriverCFDI.h"
#include "cfdi/ITimbradoCFDI.h"
#include "cfdi/ui/OpcionesProveedoresTimbradoQt.h"
#include "cfdi/ui/TimbradoCFDIVentana.h"
#include "opciones/IOpcionesProveedoresTimbrado.h"
#include "familias/RegistroRutinasFamilias.h"
#include "ServiciosVentanasModulos.h"
#include "balanza/IDialogosBalanza.h"
#include "balanza/ui/DialogosBalanzaQt.h"
#include "cfdi/ui/VentanasModulosCFDI.h"
#include "entradas/ui/VentanasModulosFiscal.h"
#include "fichas/FabricaFichas.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "identity/ServiciosConsultaIdentidad.h"
#include "identity/ui/ConsultaIdentidadQt.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"
#include "numeracion/ui/frmCambioCorrelativo.h"
#include "reportes/IDialogosReportesFiscales.h"
#include "reportes/ui/DialogosReportesFiscalesQt.h"
#include "opciones/ui/AjustesImpresoraFiscalConVentana.h"
#include "opos/FabricaPuertosOPOS.h"
#include "opos/clsDispositivosOPOS.h"
#include "perifericos/ui/ServiciosPerifericosEstacion.h"
#include "ui/PedirCorrelativoQt.h"
#include "taxes/ui/frmCambioImpuesto.h"
#include "taxes/ICalculadoraRetencionISLR.h"
#include "taxes/ui/CalculadoraRetencionISLRQt.h"
#include "taxes/ui/frmRetencionesIVA.h"

void RegistrarFiscal() {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  RegistroServicios::Instalar<ServiciosConsultaIdentidad>(std::make_shared<ConsultaIdentidadQt>());
  RegistroServicios::Instalar<IPedirCorrelativo>(std::make_shared<PedirCorrelativoQt>());
  RegistroServicios::Instalar<ICalculadoraRetencionISLR>(std::make_shared<CalculadoraRetencionISLRQt>());
  // The dates and numbers the fiscal reports ask.
  RegistroServicios::Instalar<IDialogosReportesFiscales>(std::make_shared<DialogosReportesFiscalesQt>());
  // The program's one OPOS device manager (before the drawer), and the
  // drawer and display of port -3 made from it.
  {
    auto opos = std::make_shared<clsDispositivosOPOS>();
    RegistroServicios::Instalar<clsDispositivosOPOS>(opos);
    RegistroServicios::Instalar<ServiciosPuertosOPOS>(std::make_shared<FabricaPuertosOPOS>(opos));
  }
  // The workstation's cash drawer, customer display and printer choice.
  RegistroServicios::Instalar<ServiciosPerifericos>(std::make_shared<ServiciosPerifericosEstacion>());
  RegistroServicios::Instalar<IDialogosBalanza>(std::make_shared<DialogosBalanzaQt>());
  // The main window's fiscal printer command opens the printer window for
  // reports and maintenance; its other module windows stay as installed.
  RegistroServicios::Instalar<ServiciosVentanasModulos>(
      std::make_shared<VentanasModulosFiscal>(RegistroServicios::instalado<ServiciosVentanasModulos>()));
  // The main window's review of the electronic invoices.
  RegistroServicios::Instalar<ServiciosVentanasModulos>(
      std::make_shared<VentanasModulosCFDI>(RegistroServicios::instalado<ServiciosVentanasModulos>()));

  // The numbering card (its browse list is the core's).
  FabricaFichas::Registrar(frmCambioCorrelativo::kFicha, [](qint32) -> FichaRegistro* { return new frmCambioCorrelativo; });
  // The tax-rate card.
  FabricaFichas::Registrar(frmCambioImpuesto::kFicha, [](qint32) -> FichaRegistro* { return new frmCambioImpuesto; });
  // The VAT withholding vouchers of purchases.
  FabricaFichas::Registrar(frmRetencionesIVA::kFicha, [](qint32) -> FichaRegistro* { return new frmRetencionesIVA; });
  // The fiscal print queue: its window and the queue behind the controller.
  RegistrarColaFiscal();
  // The sale routines of the older printer families (types 0, 2, 3, 4).
  RegistrarRutinasFamilias();
  // The printer drivers, by printer type.
  RegistrarDriverEpson();
  RegistrarDriverVMAX();
  // The BMC / HKA driver (type 1), printed through the interface sale.
  RegistrarDriverBMC();
  // The NPF542 printers' driver (type 2).
  RegistrarDriverNPF542();
  // The electronic invoice (type 5).
  RegistrarDriverCFDI();
  // Its stamping providers (the printer options' "Configurar PACs") and the
  // stamping window the sales documents open after commit.
  RegistroServicios::Instalar<IOpcionesProveedoresTimbrado>(std::make_shared<OpcionesProveedoresTimbradoQt>());
  RegistroServicios::Instalar<ITimbradoCFDI>(std::make_shared<TimbradoCFDIVentana>());
  // The controller's settings: the workstation's stored ones, edited in the
  // options window, unless the program installed others first.
  if (!RegistroServicios::instalado<IConfiguracionImpresoraFiscal>())
    RegistroServicios::Instalar<IConfiguracionImpresoraFiscal>(std::make_shared<AjustesImpresoraFiscalConVentana>());
}
