#include "montaje/ui/RegistroVentas.h"

#include <QStandardPaths>

#include <memory>

#include "InstalacionSobre.h"
#include "RegistroServicios.h"
#include "entradas/ColumnasProveedorEntradas.h"
#include "lineas/ConsultasRenglonAplicacion.h"
#include "posteo/PosteoVenta.h"
#include "pos/ui/DialogosVentaQt.h"
#include "backoffice/ui/frmDocumentoVenta.h"
#include "preguntas/IDialogosVenta.h"
// cash
#include "ServiciosCaja.h"
#include "caja/ServiciosCajaVentas.h"
// goods entries and exits
#include "ServiciosEntradaSalidaInventario.h"
#include "entradas/PosteoEntradaSalida.h"
// fiscal documents
#include "documentos/RegistroDocumentoFiscalVenta.h"
#include "documentos/RegistroDocumentoAsignadoVenta.h"
#include "numeracion/IRegistroDocumentoAsignado.h"
#include "fiscal/IImpresoraFiscalVenta.h"
#include "fiscal/ImpresoraFiscalVentaControlador.h"
#include "fiscal/ImpresionVentaColaEmision.h"
#include "fiscal/LectorChequePagoFiscal.h"
#include "fiscal/RutasEmisionFacturaFiscal.h"
#include "documentos/IRutasEmisionFactura.h"
#include "documentos/RutaFacturaReporte.h"
#include "pagos/ILectorChequePago.h"
#include "cola/IImpresionVentaCola.h"
#include "fiscal/IRegistroDocumentoFiscal.h"
// warranty document
#include "garantia/ValidacionVentaConGarantia.h"
#include "venta/ServiciosValidacionVenta.h"
#include "venta/ValidacionVentaAplicacion.h"
// The selling windows' one-answer windows
#include "comunes/IVentanasVenta.h"
#include "comunes/ui/VentanasVentaQt.h"
#include "backoffice/ui/frmVenta.h"
#include "backoffice/ui/frmApartado.h"
#include "backoffice/AbonadosHalvex.h"
#include "clsDB.h"
#include "caja/CajaRetencionVenta.h"
// web-shop orders
#include "venta/IPedidoWebVenta.h"
#include "web/PedidoWebVenta.h"
// subscriber lines
#include "abonados/ServiciosValidacionVentaAbonados.h"
#include "venta/ServiciosValidacionVenta.h"
// kitchen tickets
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "restaurante/ComandasVenta.h"
#include "restaurante/ImpresoraComandasCups.h"
#include "restaurante/ProformaFiscalControlador.h"
#include "perifericos/EnvioCrudoCups.h"
#include "restaurante/ui/VentanasRestauranteQt.h"
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"
// The money of a posted sale
#include "posteo/CobroPosteoVenta.h"
#include "posteo/ICobroPosteoVenta.h"
#include "cobros/CobrosVenta.h"
#include "cobros/ui/CobrosVentaVentanas.h"
#include "venta/ICobrosVenta.h"
// The keyboard point of sale
#include "pos01/ui/RegistroFichasPos01.h"
#include "touch/ui/RegistroFichasPos03.h"
// The point-of-sale hub
#include "fichas/FabricaFichas.h"
#include "pos01/ui/frmPos01.h"
#include "touch/ui/frmPos03.h"
#include "pos/ui/frmPuntoDeVenta.h"
// The payment entry windows
#include "cobros/IVentanasCobro.h"
#include "cobros/ui/VentanasCobroQt.h"
// The customer display
#include "servicios/VisorClientePerifericos.h"
// The hub made by the main window
#include "ServiciosVentanasModulos.h"
#include "pos/ui/VentanasModulosVentas.h"
// The electronic invoice's folio from the documents' series
#include "cfdi/IFolioCFDI.h"
#include "numeracion/FolioCFDIVentas.h"
// The item picker of the touch panel
#include "SeleccionItemBotonera.h"
#include "touch/ui/SeleccionItemBotoneraQt.h"
#include "cfdi/IEmisionFacturaCFDI.h"
#include "venta/EmisionFacturaCFDIVenta.h"
#include "restaurante/ComprobantesCuentaRestaurant.h"
#include "restaurante/CuentasRestaurantVenta.h"
#include "touch/IComprobantesCuentaPos03.h"
#include "restaurante/ICuentasRestaurant.h"

void RegistrarVentas() {
  // The supplier columns of goods entries and exits, for a merge.
  RegistrarColumnasProveedorEntradas();
  // cash: a box's state read from its movements, over the core's service.
  InstalarSobre<ServiciosCaja>([](std::shared_ptr<ServiciosCaja> anterior) {
    return std::make_shared<ServiciosCajaVentas>(std::move(anterior));
  });
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DialogosVentaQt>());
  // The sale's lines and idle screen on the workstation's customer display.
  {
    auto visor = std::make_shared<VisorClientePerifericos>();
    RegistroServicios::Instalar<IVisorCliente>(visor);
    RegistroServicios::Instalar<IVisorEspera>(visor);
  }
  // ---- services each area of the sale installs
  RegistroServicios::Instalar<IFolioCFDI>(std::make_shared<FolioCFDIVentas>());
  RegistroServicios::Instalar<IConsultasRenglon>(std::make_shared<ConsultasRenglonAplicacion>());
  // posting: the sale transaction.
  RegistroServicios::Instalar<IPosteoVenta>(std::make_shared<PosteoVenta>());
  // its payments in the box and its receivable, inside its transaction.
  RegistroServicios::Instalar<ICobroPosteoVenta>(std::make_shared<CobroPosteoVenta>());
  // The stored sale's cash and receivable facts, from the box and ledger.
  RegistroServicios::Instalar<ICobrosVenta>(std::make_shared<CobrosVentaVentanas>());
  // A cash sale's withholding set again moves the difference through the register.
  RegistroServicios::Instalar<ICajaRetencionVenta>(std::make_shared<CajaRetencionVenta>());
  // Goods entries and exits: posted in a transaction of their own.
  RegistroServicios::Instalar<ServiciosEntradaSalidaInventario>(std::make_shared<PosteoEntradaSalida>());
  // fiscal documents: a printed document registered as the sale's.
  RegistroServicios::Instalar<IRegistroDocumentoFiscal>(std::make_shared<RegistroDocumentoFiscalVenta>());
  // The validation's own checks over the program's database: the lines'
  // cost and serials, the tip, the documents.
  RegistroServicios::Instalar<ServiciosValidacionVenta>(std::make_shared<ValidacionVentaAplicacion>());
  // The warranty document offered after a sale's validation, made
  // from the workstation's template; the other steps stay with what was
  // installed before.
  InstalarSobre<ServiciosValidacionVenta>([](std::shared_ptr<ServiciosValidacionVenta> anterior) {
    return std::make_shared<ValidacionVentaConGarantia>(std::move(anterior));
  });
  // The sale summary, ticket barcode and withholding voucher windows.
  RegistroServicios::Instalar<IVentanasVenta>(std::make_shared<VentanasVentaQt>());
  // a sale linked to a web-shop order is checked before its
  // payment (the shop itself answers that it is not available until its
  // exchange is installed).
  RegistroServicios::Instalar<IPedidoWebVenta>(std::make_shared<PedidoWebVenta>());
  // The subscriber lines a validated sale sold are marked with it
  // (the services installed before answer the rest).
  InstalarSobre<ServiciosValidacionVenta>([](std::shared_ptr<ServiciosValidacionVenta> anterior) {
    return std::make_shared<ServiciosValidacionVentaAbonados>(std::move(anterior));
  });
  // Kitchen tickets numbered in the save of the lines, printed from
  // the program's database after it committed.
  RegistroServicios::Instalar<IComandas>(std::make_shared<ComandasVenta>(
      [] { return Core::BaseDatosAplicacion(); },
      [] { return Core::EstacionAplicacion() ? Core::EstacionAplicacion()->idWS() : QString(); }));
  // Kitchen tickets as raw jobs on the areas' print queues, laid out by
  // the templates of the program's template folder.
  // A station without the area's queue shows the ticket in the reports'
  // preview instead.
  {
    auto comandas = std::make_shared<ImpresoraComandasCups>(
        std::make_shared<EnvioCrudoCups>(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/plantillas"),
        Core::EstacionAplicacion() ? Core::EstacionAplicacion()->NombreEquipo() : QString());
    comandas->Vista = &ImpresoraComandasCups::VistaReportes;
    comandas->Colas = &ImpresoraComandasCups::ColasCups;
    RegistroServicios::Instalar<IImpresoraComandas>(comandas);
  }
  // The pro-forma bill on the fiscal printer's non-fiscal slip.
  RegistroServicios::Instalar<IProformaFiscal>(std::make_shared<ProformaFiscalControlador>());
  // The table a waiter picks.
  RegistroServicios::Instalar<IVentanasRestaurante>(std::make_shared<VentanasRestauranteQt>());
  // A stored account re-totalled by the sale save (combining accounts,
  // moving a line to another account).
  RegistroServicios::Instalar<ICuentasRestaurant>(std::make_shared<CuentasRestaurantVenta>());
  // The pro-forma bill and the annulment slip the touch window asks for.
  RegistroServicios::Instalar<IComprobantesCuentaPos03>(
      std::make_shared<ComprobantesCuentaRestaurant>(ComprobantesCuentaRestaurant::Elegir{}));
  // The restaurant accounts window, record card 74.
  FabricaFichas::Registrar(frmPuntoDeVentaRestaurant::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmPuntoDeVentaRestaurant; });
  // The keyboard point of sale, record card 17.
  RegistrarFichasPos01();
  // The touch point of sale, record card 80.
  RegistrarFichasPos03();
  // The point-of-sale hub, record card 18. Each slot holds its own
  // point of sale: the keyboard one, or the touch one for a slot laid out
  // for touch.
  frmPuntoDeVenta::InstalarFabricaRanuras([](int, bool touch, QWidget* parent) -> IVentanaRanuraPos* {
    if (touch) return new frmPos03(nullptr, nullptr, parent);
    return new frmPos01(nullptr, nullptr, parent);
  });
  FabricaFichas::Registrar(frmPuntoDeVenta::kFicha, [](qint32) -> FichaRegistro* { return new frmPuntoDeVenta; });
  FabricaFichas::Registrar(frmDocumentoVenta::kFicha, [](qint32) -> FichaRegistro* { return new frmDocumentoVenta; });
  // The payment entry windows (keyboard, or touch by the workstation's
  // flag) over the other windows of taking money installed before.
  RegistroServicios::Instalar<IVentanasCobro>(
      std::make_shared<VentanasCobroQt>(RegistroServicios::instalado<IVentanasCobro>()));
  // The main window's point-of-sale command makes a new hub; its
  // other module windows stay with what was installed before.
  RegistroServicios::Instalar<ServiciosVentanasModulos>(
      std::make_shared<VentanasModulosVentas>(RegistroServicios::instalado<ServiciosVentanasModulos>()));
  // The fiscal floor's services the sales floor answers. A number
  // assigned by hand to a sale is registered as its document.
  RegistroServicios::Instalar<IRegistroDocumentoAsignado>(
      std::make_shared<RegistroDocumentoAsignadoVenta>([] { return Core::BaseDatosAplicacion(); }));
  // The issue of a sale prints through the workstation's fiscal printer
  // controller.
  RegistroServicios::Instalar<IImpresoraFiscalVenta>(
      std::make_shared<ImpresoraFiscalVentaControlador>([] { return Core::BaseDatosAplicacion(); }));
  // The fiscal queue server prints the queued sales through the same
  // issue, unattended.
  RegistroServicios::Instalar<IImpresionVentaCola>(
      std::make_shared<ImpresionVentaColaEmision>([] { return Core::BaseDatosAplicacion(); }));
  // A stored sale's document prints through the invoice report; the
  // fiscal printer's route goes over it, so an enabled printer comes
  // first and the report is what it passes on.
  RegistroServicios::Instalar<IRutasEmisionFactura>(std::make_shared<RutaFacturaReporte>(
      [] { return Core::BaseDatosAplicacion(); }, RegistroServicios::instalado<IRutasEmisionFactura>()));
  // A stored sale's invoice goes to the fiscal printer when option 70 is
  // on; the invoice report stays with the route installed before.
  RegistroServicios::Instalar<IRutasEmisionFactura>(std::make_shared<RutasEmisionFacturaFiscal>(
      [] { return Core::BaseDatosAplicacion(); }, RegistroServicios::instalado<IRutasEmisionFactura>()));
  // A payment by cheque reads its MICR line through the fiscal printer's
  // cheque window (none until the banks install theirs).
  RegistroServicios::Instalar<ILectorChequePago>(std::make_shared<LectorChequePagoFiscal>());
  // The service-line dialogs pick services on the touch panel.
  RegistroServicios::Instalar<SeleccionItemBotonera>(std::make_shared<SeleccionItemBotoneraQt>());
  // The electronic-invoice windows print or send an issued document's
  // invoice as the sale documents issue it again.
  RegistroServicios::Instalar<IEmisionFacturaCFDI>(std::make_shared<EmisionFacturaCFDIVenta>());
  // The office sales window, record card 32.
  FichaVenta::Registrar<frmVenta>([](frmVenta& f) {
    // A subscriber card typed in the code box names its subscriber.
    f.AbonadoPorCodigoBarra = [&f](const QString& codigo, qint32& planilla) {
      planilla = 0;
      clsDB* db = f.BaseDatos();
      return db ? AbonadosHalvex(*db).AbonadoPorCodigoBarra(codigo, planilla) : QString();
    };
  });
  // The layaway window, record card 44.
  FabricaFichas::Registrar(frmApartado::kFicha, [](qint32) -> FichaRegistro* { return new frmApartado; });
}
