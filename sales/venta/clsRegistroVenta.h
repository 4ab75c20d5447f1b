#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "IInfoFiscalCliente.h"
#include "cambios/clsRegTS.h"
#include "devolucion/ClasesDevolucionVenta.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "lineas/TotalesVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "venta/PagosVenta.h"
#include "numeros/Monto.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/EntornoVenta.h"
#include "venta/OpcionesVenta.h"
#include "venta/PermisosVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/PagosVenta.h"

class clsDB;
class IVentanaVenta;

// The controller of one sale document while a selling window shows it: the
// header, the lines and the row stamp read with the sale, the user's rights
// and the station options of the window, and the operations on the whole
// document. It never touches a control: the window is reached only through
// IVentanaVenta, passed to each call that needs it.
class clsRegistroVenta {
 public:
  // A fresh empty line collection for the window (the tax engine and the
  // stock rights already given); without one, a plain collection.
  using FabricaRenglones = std::function<std::unique_ptr<clsRenglonFactura>()>;

  // entorno: rights, options and workstation (the installed one when null).
  // db: where sales are read (the application's database when null).
  explicit clsRegistroVenta(std::shared_ptr<EntornoVenta> entorno = nullptr, FabricaRenglones fabrica = {},
                            clsDB* db = nullptr);
  ~clsRegistroVenta();
  clsRegistroVenta(const clsRegistroVenta&) = delete;
  clsRegistroVenta& operator=(const clsRegistroVenta&) = delete;

  // Set and read by the windows.
  qint32 MensajeValidar = 1;
  qint32 MensajeValidarEfectivo = 1;
  qint32 MensajeTransaccionRealizadaConExito = 1;
  bool MostrarPreciosBusqueda = false;
  bool BuscarDirectoCliente = false;
  bool ModoClienteServicioFijo = false;
  bool SumarImpuestoAImporte = false;
  bool BloquearDocumentoCompra = false;
  // A realised sale takes its document number from the system series
  // inside its posting when this workstation prints on no fiscal printer.
  bool NumerarDocumentoSistema = false;
  qint32 mTipoVentanaVenta = 0;

  // ---- the document
  // Empties the document: no discount, an empty header, new empty lines
  // configured for the window type, no stamp. Rights, options and window
  // type stay.
  void Limpiar();
  // Empties the document, then reads the stored sale into it. False when it
  // cannot be read; the document is then empty.
  bool Abrir(qint32 NumeroCC, bool RenglonesComoSoloLectura);
  // Reads the stored sale again; false for a document without a row (the
  // database is not touched then).
  bool ReAbrirOK();
  // Told each time the document's lines are another collection (a clearing)
  // or were read again (an opening), while the collection they replace is
  // still there: a window showing the lines moves onto the new ones before
  // the old go. A payment on account or an annulment reads the sale again
  // between its questions, with the window's list on screen.
  std::function<void()> AlRenovarRenglones;

  bool CargadoDB() const { return encabezado_.CargadoDB(); }
  clsRenglonFactura& Renglones() { return *renglones_; }
  const clsRenglonFactura& Renglones() const { return *renglones_; }
  EncabezadoVenta Encabezado() const { return encabezado_; }
  void Encabezado(const EncabezadoVenta& e) { encabezado_ = e; }
  const clsRegTS& Sello() const { return sello_; }
  // A stored sale is a return by the sign of its total; a new one by its
  // lines.
  bool EsDevolucion() const;
  bool TieneCliente() const;
  bool HuboConflictoConcurrenciaAlGuardar() const { return huboConflicto_; }
  bool AnularPreguntarUsuario() const { return false; }
  bool BotonValidarEnabled() const;
  bool BotonSerialesEnabled() const { return renglones_->Renglones() >= 1; }
  // A note in the sales window is a debit or credit note made in the
  // accounts, shown to issue its document: it belongs to the customer's
  // account, where a credit note undoes it, and is neither annulled nor
  // cloned here.
  bool EsNotaDeCuenta() const { return CargadoDB() && encabezado_.EsNota; }
  bool BotonAnularEnabled() const { return CargadoDB() && !encabezado_.Anulado && !EsNotaDeCuenta(); }
  bool BotonRetencionesEnabled() const { return !encabezado_.Anulado && !encabezado_.VentaRealizada; }
  bool BotonAbonoClienteEnabled() const { return BotonValidarEnabled() && TieneCliente() && CargadoDB(); }
  bool BotonClonarEnabled() const;
  const QString& DepositoPredeterminado() const { return opciones_.DepositoPredeterminado; }
  IInfoFiscalCliente* InfoFiscal() const { return infoFiscal_.get(); }

  // ---- rights and options of the window
  // The rights belong to the session user: when another user has logged in
  // since they were read, they are read again before answering.
  bool PDesG() const { return permisos().PDesG; }
  bool PDesP() const { return permisos().PDesP; }
  bool PDesR() const { return permisos().PDesR; }
  bool PermitirAplicarDescuento() const { return permisos().PermitirAplicarDescuento(); }
  bool PermisoRenglonNegativo() const { return permisos().PermisoRenglonNegativo; }
  bool PermisoCobroAdelantado() const { return permisos().PermisoCobroAdelantado; }
  bool PermisoVenderADef() const { return permisos().PermisoVenderADef; }
  bool PermitirDevolucion() const { return permisos().PermitirDevolucion; }
  bool PermisoDevolverPorCaja() const { return permisos().PermisoDevolverPorCaja; }
  bool PermisoCreditoCuenta() const { return permisos().PermisoCreditoCuenta; }
  bool PermitirCambiarPrecio() const { return permisos().PermitirCambiarPrecio; }
  bool PermitirVentaCredito() const { return permisos().PermitirVentaCredito; }
  bool PermitirValidar() const { return permisos().PermitirValidar; }
  bool PermitirDobleMoneda() const { return permisos().PermitirDobleMoneda; }
  bool PermitirCambiarBorrador() const { return permisos().PermitirCambiarBorrador; }
  bool PermitirNuevaVenta() const { return permisos().PermitirNuevaVenta; }
  bool PermisoValidarVendedorDef() const { return permisos().PermisoValidarVendedorDef; }
  bool PermisoRevisarTodo() const { return permisos().PermisoRevisarTodo; }
  // The window may overwrite it; a new user's rights replace it.
  bool PermisoMostrarCxC() const { return permisos().PermisoMostrarCxC; }
  void PermisoMostrarCxC(bool v) {
    permisos();
    permisos_.PermisoMostrarCxC = v;
  }
  bool EmitirFacturaAuto() const { return opciones_.EmitirFacturaAuto; }
  // The touch point of sale always issues the invoice after a validation.
  bool EmitirFacturaAutoSiempre() const { return mTipoVentanaVenta == 2; }
  // 0 back office, 1 keyboard point of sale, 2 touch point of sale.
  void TipoVentanaVenta(qint32 tipo);
  // The line-discount right: granted at once when the user holds it,
  // otherwise asked again letting a supervisor authorise it.
  bool AutorizacionDescuentoRenglonOK();
  // The document discount, in the currency's cents. A return prepared from
  // a sale carries the sale's discount on the lines it gives back, however
  // they are changed, and takes no other: what is refunded is what was paid.
  Monto DescuentoGlobal() const;
  void DescuentoGlobal(const Monto& descuento);
  // The percentage the user gave the whole sale, as given: on the document
  // discount just set, or (sobreRenglones) on every line's. The totals show
  // it for as long as the lines and the discounts are the ones it gave;
  // any change to them forgets it.
  void RecordarPorcentajeDescuento(const Monto& porcentaje, bool sobreRenglones);
  struct PorcentajeDescuentoDado {
    Monto Porcentaje;
    bool SobreRenglones = false;
  };
  std::optional<PorcentajeDescuentoDado> PorcentajeDescuento(const TotalesVenta& totales) const;

  // ---- validation and save
  // Checks the sale, settles how it is paid, stores and validates it, then
  // numbers, issues and announces it. Agregar comes back false once the
  // sale was stored. The result: the sale was stored. Nothing is stored
  // and nothing of the controller changes when any step refuses.
  bool ValidarNuevaVenta(PagosVenta& RFP, IVentanaVenta& F, bool& Agregar, bool Preguntar, bool& Contado,
                         bool SoloPagoEfectivo, bool& DefinirCobroAdelantado, bool& PreguntarContadoOCredito,
                         bool EmitirComanda);
  // The customer is not the walk-in one unless the user may sell to it, the
  // country lets this sale name no buyer, or it returns an invoice of that
  // customer (when annulling, always asked); the salesperson is not "DEF"
  // unless the user may validate with it.
  bool ClienteYVendedorOK(IVentanaVenta& F, bool ParaAnular);
  // The counter customer may take this sale without naming the buyer
  // (VentaConsumidorFinal), by its grand total and the company's country.
  bool ConsumidorFinalSinIdentificar() const;
  // A return of an invoice takes the invoice's customer and branch from its
  // row; false when that row cannot be read. Anything else: true, untouched.
  bool ClienteDeLaFacturaDevuelta();
  // Stores the sale without validating it.
  bool Guardar(IVentanaVenta& F);
  // What the caller writes with the sale inside every save's transaction,
  // after the sale row is stamped (its own link rows...); false with the
  // reason rolls the save back and the reason is told. Unset: nothing.
  std::function<bool(clsDB& db, const EncabezadoVenta& guardado, QString& motivo)> CompaneroGuardado;
  // Stores a restaurant account, with the ambient's tip first when asked.
  bool GuardarCuentaRestaurant(IVentanaVenta& F, bool& ConflictoConcurrencia, bool PermitirRenglonVacio,
                               bool IncluirPorcentajeTip);
  // Prints the invoice of an issued document again.
  bool EmitirFacturaNumeroDocumento(qint32 NumeroDocumento);

  // ---- typed line and totals
  // The figures of the totals area, the same the save stores.
  TotalesVenta TotalesVentaParaRepintar() const;
  Monto MontoNetoConDescuentoAplicadoSinImpuestos() const;
  // The tip percentage of the account's ambient; 0 when none.
  Monto PorcentajeTipActual();
  // The service line of the account's ambient brought up to date on the
  // lines (none when the ambient charges none), before the account is paid
  // or its bill shown. False, with the reason told, when it cannot be.
  bool RefrescarServicioCuenta();
  // The VAT withheld from the sale, set by the withholding.
  Monto RetencionIVA() const { return retencionIVA_; }
  void EstablecerRetencionIVA(const Monto& retencion) { retencionIVA_ = retencion; }
  // Turns the code typed in the window's item box (codigoItem, or
  // vidItemAuto given by program with vAuto) into a priced line built on
  // the window's template FLineaVenta and asks the window to show it; the
  // window adds it once the user confirms. Cancel: the code was refused.
  // Nothing is done unless Agregar (the window is composing a sale).
  void AgregarLineaFormularioVenta(IVentanaVenta& FV, bool ClienteExento, bool mAgruparRenglon, QString& cache_idLista,
                                   bool DobleMoneda, const QString& TextoDivisa, const Monto& FactorCambioVenta,
                                   bool& SeleccionProductoPorBarcode, qint32& PosicionPatron, QString& SerialObtenido,
                                   bool& AgregandoLinea, LineaVenta& FLineaVenta, bool Agregar, QString& codigoItem,
                                   bool& Cancel, bool vAuto = false, const QString& vidItemAuto = {},
                                   const QString& vidListaAuto = {}, qint32 vCantAuto = 0,
                                   bool EstablecerPrecioAuto = false, const Monto& vPrecioAuto = {},
                                   const QString& vUnidadAuto = {});

  // ---- annulment, return and clone
  // The stored sale may be annulled (or returned): it has a row and is not
  // annulled; a sale without lines only when it is not a return.
  bool SePuedeAnular() const;
  // 0 nothing, 1 annul, 2 full return, 3 partial return: a sale not
  // validated can only be annulled; a validated one asks.
  qint32 PreguntarUsuarioReversar();
  // Annuls the stored sale by its state: a validated or prepaid sale is
  // annulled (stock, cash and receivable undone in one transaction), a
  // draft deleted, any other put on hold. A return asked for comes back in
  // DevolucionSolicitada (devolucionParcial for a partial one) with false.
  // Each decision is taken on the sale read again, so a change made
  // meanwhile at another station (an annulment too) is seen.
  bool Anular(bool& DevolucionSolicitada, bool& devolucionParcial, IVentanaVenta& F, bool& ventaEliminada,
              bool NoSolicitarDevolucion);
  // The validated sale becomes a new unsaved return of it: the lines turned
  // (removed ones dropped), the header pointing to the sale it reverses,
  // the document discount negated (DescuentoGlobal in: the sale's). Lines
  // left out or given back in part take their share of that discount
  // with them; the return's notes are its own. With PD true the user is
  // asked first. Nothing changes when the lines cannot be turned.
  bool VentanaPrepararDevolucion(bool& Agregar, Monto& DescuentoGlobal, bool& PD, PagosVenta& RFP);
  // The stored sale becomes a new unsaved one with the same lines (removed
  // ones dropped), for the same customer or the walk-in one.
  bool VentanaPrepararClonar(bool& Agregar, PagosVenta& RFP);
  // An annulled sale whose invoice came from a fiscal printer and that has
  // no credit note yet.
  bool VentaAmeritaImpresionNCPorAnulacion() const;

  // Steps of an annulment that other parts do inside its transaction; each
  // returns false with the reason, and the annulment is rolled back.
  using PasoAnulacion = std::function<ResultadoPasoVenta(clsDB&, const EncabezadoVenta&, clsRenglonFactura&)>;
  // A validated sale's stock given back. Until the stock part gives it, a
  // validated sale cannot be annulled.
  PasoAnulacion DevolverExistenciaAnulada;
  // The sale's service orders and paid instalments let go; nothing to do
  // while there are no service orders.
  PasoAnulacion DesvincularServicios;
  // Reads the stored sale again before each decision; ReAbrirOK unless set.
  std::function<bool(clsRegistroVenta&)> RecargarParaReversar;
  // The warehouse a return goes back to (empty: each line's own).
  std::function<QString(const QDateTime& FechaValidacion)> SeleccionarDepositoDevolucion;

  // ---- withholdings and payments on account
  // The VAT withholding window of the sale, under the right its state asks
  // for; a validated sale only while the cash box is open. True when it was
  // accepted (the sale is then read again).
  bool AplicarRetencionIVA();
  // The income-tax withholding of the header, chosen in the calculator (a
  // return withholds negative amounts) or removed. Storing the header is
  // the window's business.
  bool AplicarRetencionISLR();
  // The tax breakdown of the sale (a Venezuelan company only).
  void FormularioDesglosarImpuesto(bool Agregar);
  // A stored open sale or account with something to pay.
  bool CalificaParaAbonarCaja() const;
  // A payment on account for the stored open sale: read again before each
  // stage, the amount no more than what remains, stored in one
  // transaction.
  bool AbonarCuentaAVenta(IVentanaVenta* FormOrigen);

 private:
  const PermisosVenta& permisos() const;
  void ConfigurarRenglones();
  std::unique_ptr<clsRenglonFactura> NuevosRenglones() const;
  bool RenglonesSonDevolucion() const;
  bool RequiereSeriales() const;
  clsDB* BaseDatos() const;
  bool GuardarYValidar(IVentanaVenta& F, bool Contado, PagosVenta& RFP, bool CobroAdelantado);
  // Before the sale is paid or anything is asked about it: the stock its
  // lines take, as the posting will check it; a refusal is told.
  bool ExistenciaAntesDelCobro(bool CobroAdelantado);
  void OfrecerDocumentoGarantia();
  Monto MontoNetoAPagar() const { return TotalesVentaParaRepintar().NetoAPagar; }
  // The right to issue a document kind (174 invoice, 409 credit note), told
  // when refused.
  bool PermisoEmitirDocumento(qint32 tipo);
  // Hands copies of the document to the posting; on success the stored
  // header, stamp and lines replace the controller's, on failure nothing
  // of the controller changes and the reason is shown.
  bool Postear(IVentanaVenta& F, bool Contado, const PagosVenta& pagos, bool SoloGuardar, bool CobroAdelantado,
               bool PermitirRenglonVacio, bool& conflicto);
  void AvisarUsuario(const QString& texto, int estilo) const;

  std::shared_ptr<EntornoVenta> entorno_;
  FabricaRenglones fabrica_;
  clsDB* db_ = nullptr;
  std::unique_ptr<IInfoFiscalCliente> infoFiscal_;
  mutable PermisosVenta permisos_;
  mutable QString usuarioPermisos_;
  OpcionesVenta opciones_;
  Monto descuentoGlobal_;
  // The percentage given and the totals it left.
  struct PorcentajeRecordado {
    PorcentajeDescuentoDado Dado;
    Monto Importe;
    Monto DescuentoRenglones;
    Monto DescuentoGlobal;
  };
  std::optional<PorcentajeRecordado> porcentajeDescuento_;
  // The returned sale's document discount and its lines' net amount, while
  // a return prepared from it is composed.
  struct DescuentoVentaDevuelta {
    Monto Descuento;
    Monto Neto;
  };
  std::optional<DescuentoVentaDevuelta> descuentoDevuelta_;
  // What the sale a return is prepared from has left, units and money, as
  // last read: the return's totals are held to it.
  struct RestoVentaDevuelta {
    RestoDevolucionVenta::Cantidades Cantidades;
    RestoDevolucionVenta::Montos Montos;
  };
  std::optional<RestoVentaDevuelta> restoDevuelta_;
  void LeerRestoVentaDevuelta();
  // Whether the return is held to that (it only gives goods back), and
  // whether it takes the last of the sale.
  bool DevolucionAlResto() const;
  bool DevolucionTomaLoUltimo() const;
  // What such a return gives back of each of the sale's classes; nothing
  // when its classes are not the sale's (it is then taxed by its lines).
  std::optional<ClasesDevolucionVenta::Resultado> ClasesDevolucion() const;
  void AplicarDescuentoGlobal(const Monto& descuento);
  EncabezadoVenta encabezado_;
  std::unique_ptr<clsRenglonFactura> renglones_;
  clsRegTS sello_;
  bool huboConflicto_ = false;
  Monto retencionIVA_;

  // ---- annulment, return and clone
  bool RecargarVenta();
  // 1 validated, 2 prepaid, 3 draft, 4 any other stored sale.
  qint32 TipoAnulacion() const;
  bool AnularVentaRealizada(IVentanaVenta& F);
  bool MarcarLoteTransporte(clsDB& db);
  clsDB* BaseVentas() const;
  int Avisar(const QString& texto, int estilo, const QString& titulo = {}) const;

  // ---- withholdings and payments on account
  bool MontoPagado(Monto& pagado);
  bool EsPaisCompania(const char* pais) const;
};
