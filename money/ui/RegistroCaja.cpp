#include "ui/RegistroCaja.h"

#include <memory>

#include "InstalacionSobre.h"
#include "RegistroServicios.h"
#include "caja/ColumnasProveedorCaja.h"
#include "ServiciosCaja.h"
#include "caja/ServiciosCajaApertura.h"
#include "cuentas/ui/CuentasAnticipoAplicacion.h"
#include "anticipos/ServiciosCuentasAnticipo.h"
#include "ServiciosVentanasModulos.h"
#include "bancos/ContabilizacionBancosJornada.h"
#include "bancos/ui/ServiciosBancosCompania.h"
#include "bancos/DepositoBancoCaja.h"
#include "bancos/RegistroMotorBancos.h"
#include "bancos/ui/RegistroMovimientoBancos.h"
#include "bancos/ui/RegistroVentanasBancos.h"
#include "bancos/ui/RegistroFichaBancos.h"
#include "asientos/ui/ClasificacionContableAplicacion.h"
#include "asientos/ui/RegistroFichaGenerarPreAsiento.h"
#include "asientos/ui/RegistroPlanCuentas.h"
#include "caja/DialogosCajaAplicacion.h"
#include "caja/SesionCaja.h"
#include "cobros/IVentanasCobro.h"
#include "cuentas/ui/VentanaGirosQt.h"
#include "cuentas/ui/frmPlantillaFinanciamiento.h"
#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "traspasos/TransferenciaCaja.h"
#include "traspasos/ui/DialogoAvanceEfectivo.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/ReciboMovimientoCaja.h"
#include "reportes/ReportesCierreAplicacion.h"
#include "ui/AccionesAnticiposCaja.h"
#include "ui/AccionesReportesCaja.h"
#include "ui/ConciliacionCajaAplicacion.h"
#include "ui/DialogosCajaQt.h"
#include "ui/ImpresoraNoFiscalCajaVentana.h"
#include "ui/RegistroFichasMovimientosCaja.h"
#include "ui/ServiciosCajaConteo.h"
#include "ui/VentanasCobroCaja.h"
#include "ui/VistaTextoCajaQt.h"
#include "ui/frmCaja.h"
#include "ui/frmOperacionCaja.h"
#include "precios/ui/AperturaPlantillaFinanciamiento.h"
#include "preguntas/IDialogosVenta.h"
#include "ventana/OperacionesVentanaCaja.h"

namespace {

using Op = OperacionesVentanaCaja::Operacion;
using Contexto = OperacionesVentanaCaja::Contexto;

// An operation the window reaches through a service of its own, unless the
// program installed another first.
void predeterminada(Op op, OperacionesVentanaCaja::Accion accion) {
  if (!OperacionesVentanaCaja::Instalada(op)) OperacionesVentanaCaja::Registrar(op, std::move(accion));
}

// The register window's operations that move money, with the running
// program's database, session, questions and drawer.
void OperacionesDeLaCaja() {
  predeterminada(Op::Abono, [](const Contexto& c) { return AccionesAnticiposCaja::AbonoVale(c.dueno); });
  predeterminada(Op::AnularAdelanto, [](const Contexto& c) {
    clsDB* db = Core::BaseDatosAplicacion();
    return db && AccionesAnticiposCaja::AnularAdelanto(*db, SesionCaja::DeLaAplicacion(), c.idMovimiento);
  });
  predeterminada(Op::CorregirFormaDePago, [](const Contexto& c) {
    clsDB* db = Core::BaseDatosAplicacion();
    return db && AccionesAnticiposCaja::CambiarFormaDePago(c.dueno, *db, SesionCaja::DeLaAplicacion(), c.idMovimiento,
                                                           c.formaDePago, c.puntoDePago);
  });
  predeterminada(Op::AvanceEfectivo, [](const Contexto& c) {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    DialogosCajaAplicacion dialogos;
    return DialogoAvanceEfectivo(*db, SesionCaja::DeLaAplicacion(), dialogos, c.dueno).Ejecutar(c.idCaja);
  });
  predeterminada(Op::Transferir, [](const Contexto& c) {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    DialogosCajaAplicacion dialogos;
    return TransferenciaCaja(*db, SesionCaja::DeLaAplicacion(), dialogos)
               .Transferir(c.idCaja, Seguridad::NombreProducto(), {}) == TransferenciaCaja::Resultado::Realizada;
  });
  predeterminada(Op::DepositoBancario, [](const Contexto&) {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    DialogosCajaAplicacion dialogos;
    return DepositoBancoCaja(*db, SesionCaja::DeLaAplicacion(), dialogos).Depositar(Seguridad::NombreProducto()) ==
           DepositoBancoCaja::Resultado::Depositado;
  });
  // The fiscal printer's window for reports and maintenance.
  predeterminada(Op::ImpresoraFiscal, [](const Contexto& c) {
    Servicio<ServiciosVentanasModulos>()->MostrarVentanaImpresoraFiscal(c.dueno);
    return false;
  });
  // The report menu by its item.
  predeterminada(Op::Reporte, [](const Contexto& c) {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
    const std::shared_ptr<IImpresoraNoFiscalCaja> fiscal = Servicio<IImpresoraNoFiscalCaja>();
    MenuReportesCaja::Entorno e;
    e.fiscal = fiscal.get();
    e.anchoTexto = estacion ? estacion->AnchoDocumentosTextoPlano() : clsEstacionDeTrabajo::kAnchoMinimoTextoPlano;
    DialogosCajaAplicacion dialogos;
    AccionesReportesCaja::Reporte(*db, SesionCaja::DeLaAplicacion(), dialogos, c, std::move(e));
    return false;
  });
  // The selected movement's receipt; it writes nothing.
  predeterminada(Op::ImprimirRecibo, [](const Contexto& c) {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    const Aplicacion* app = AplicacionActual::get();
    ReciboMovimientoCaja::Imprimir(*db, SesionCaja::DeLaAplicacion(), c.idMovimiento,
                                   app ? app->Compania_NombreFiscal() : QString(),
                                   ReciboMovimientoCaja::SimboloMonedaLocal());
    return false;
  });
  // The money count, modal over the window; it writes nothing.
  predeterminada(Op::ContarDinero, [](const Contexto& c) {
    Servicio<ServiciosCaja>()->ContarDinero(c.dueno);
    return false;
  });
}

}  // namespace

void RegistrarCaja() {
  // The supplier column of the cash movements, for a merge.
  RegistrarColumnasProveedorCaja();
  // The bank movements of the registers and of the payments in bank mode.
  RegistrarMotorBancos();
  // The banks card, the cheque layouts' fonts and the fiscal printer's
  // cheque window.
  RegistrarFichaBancos();
  // The charts of accounts card and the document windows' account field.
  RegistrarPlanCuentas();
  // The economic-event catalogue and its picker, for the documents'
  // accounting classification.
  ClasificacionContableAplicacion::Instalar();
  // The fortnight's pre-entry generation card.
  RegistrarFichaGenerarPreAsiento();
  // The customer's advances that the layaway and sale windows take go to
  // the accounts' side of an advance, as the register's own do.
  RegistroServicios::Instalar<ServiciosCuentas>(std::make_shared<ServiciosCuentasAnticipo>(
      RegistroServicios::instalado<ServiciosCuentas>(), std::make_shared<CuentasAnticipoAplicacion>()));
  // Over the core's register state and the sales floor's payment windows.
  InstalarSobre<ServiciosCaja>([](std::shared_ptr<ServiciosCaja> anterior) {
    return std::make_shared<ServiciosCajaConteo>(std::move(anterior));
  });
  // A till's charge or a new office sale that finds the register closed
  // offers to open it there.
  InstalarSobre<ServiciosCaja>([](std::shared_ptr<ServiciosCaja> anterior) {
    return std::make_shared<ServiciosCajaApertura>(std::move(anterior));
  });
  InstalarSobre<IVentanasCobro>([](std::shared_ptr<IVentanasCobro> anterior) {
    return std::make_shared<VentanasCobroCaja>(std::move(anterior));
  });
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DialogosCajaQt>());
  // The instalment plan of a financed service line, and the financing
  // template of a price that the prices window opens.
  if (!RegistroServicios::instalado<IVentanaGiros>())
    RegistroServicios::Instalar<IVentanaGiros>(std::make_shared<VentanaGirosQt>());
  if (!AperturaPlantillaFinanciamiento::Instalado())
    AperturaPlantillaFinanciamiento::Instalar([](const ClavePrecioItem& clave, QWidget* dueno) {
      clsDB* db = Core::BaseDatosAplicacion();
      return db && frmPlantillaFinanciamiento::Abrir(*db, clave, dueno);
    });
  // The register window: the hub's and the main window's cash commands
  // open card 22.
  FabricaFichas::Registrar(frmCaja::kFicha, [](qint32) -> FichaRegistro* { return new frmCaja; });
  // The cash operation kinds, the cash-out and the cash-in cards.
  FabricaFichas::Registrar(frmOperacionCaja::kFicha, [](qint32) -> FichaRegistro* { return new frmOperacionCaja; });
  RegistrarFichasMovimientosCaja();
  OperacionesDeLaCaja();
  // The register's print-outs on screen where nothing can print them.
  if (!RegistroServicios::instalado<IVistaTextoCaja>())
    RegistroServicios::Instalar<IVistaTextoCaja>(std::make_shared<VistaTextoCajaQt>());
  // The shift reports go to the fiscal printer's non-fiscal slip where its
  // settings give it the cash closings.
  RegistroServicios::Instalar<IImpresoraNoFiscalCaja>(std::make_shared<ImpresoraNoFiscalCajaVentana>());
  // What a closing prints once its shift is committed.
  InstalarReportesCaja();
  // The count by payment form before each closing.
  if (!RegistroServicios::instalado<IConciliacionCaja>())
    RegistroServicios::Instalar<IConciliacionCaja>(std::make_shared<ConciliacionCajaAplicacion>());
  // The banks' dialogs: the movement parameters, the transfer data, the
  // repeated references and the deposit slips, in front of whatever windows
  // are installed; and card 61, the bank movements of an account.
  RegistrarVentanasBancos();
  RegistrarMovimientoBancos();
  // Pending shifts posted to the banks from the register window.
  if (!RegistroServicios::instalado<IContabilizacionBancosCaja>())
    RegistroServicios::Instalar<IContabilizacionBancosCaja>(std::make_shared<ContabilizacionBancosJornada>());
  // The company's bank set-up: the first run's step and the ribbon's wizard.
  ServiciosBancosCompania::Instalar();
}
