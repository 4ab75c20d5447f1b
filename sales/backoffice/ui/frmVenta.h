#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "servicios/ServicioCuotaSolicitud.h"
#include "pos/EstadoEntradaPos.h"
#include "pos/ExistenciaEntradaVenta.h"
#include "backoffice/CorreccionesVentaOficina.h"
#include "backoffice/EmisionDocumentoOficina.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/ResultadoAbrirFicha.h"
#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"
#include "pos/ui/FichaVenta.h"
#include "venta/PagosVenta.h"

class EntornoPos01;
class clsRenglonFactura;
struct EncabezadoVenta;
class FiltroCampos;
class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class NombresUnidades;
class QToolButton;
class clsDB;
class clsRegistroVenta;

// The office sales window: staff compose, validate, issue and review sales
// for a customer (invoices, delivery notes, quotes, orders, credit notes).
// It is record card 32; its record is a sale, the code box takes a customer
// code (or a space and a sale number) and choosing a customer starts a new
// sale for that customer. It owns one sale document (window type 0) and
// answers the document's callbacks; checking, saving, numbering and payment
// belong to the document and the posting engine.
//
// The window is written in blocks, each in its own source file:
//   frmVenta.cpp            set-up, layout, the code box, the lists, the
//                           fields' visibility, closing, the document's
//                           callbacks and the control states;
//   frmVentaLineas.cpp      the line entry fields and the line commands of
//                           the list (context menu, cost adjustment);
//   frmVentaDivisa.cpp      the foreign-currency view;
//   frmVentaTotales.cpp     totals, document labels, the header written
//                           from the window, shortcut keys, minor fields;
//   frmVentaAcciones.cpp    document actions: validate, hold, annul, issue,
//                           numbering, discounts, review, return, clone,
//                           customer, navigation and notes;
//   frmVentaApertura.cpp    finding and opening stored sales, the opening
//                           options and the help panel.
// Controls are members ending in "_", otherwise named as the control; they
// are created in frmVenta.cpp and owned by the window.
//
// States: idle (no sale, CampoMostrar false, the code box shows "DEF"),
// composing (Agregar true: a new sale for the customer), viewing (a stored
// sale, Agregar false), closing (the close box only hides the window).
class frmVenta : public FichaVenta {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 32;
  // The window's tag: its right and its caption string.
  static constexpr qint32 kPermisoVentana = 20069;
  static constexpr qint32 kTipoVentana = 0;
  // Rights of the window's own commands.
  static constexpr qint32 kPermisoRevisarTodo = 408;
  static constexpr qint32 kPermisoCambiarCategoria = 335;
  static constexpr qint32 kPermisoSubirCosto = 551;
  static constexpr qint32 kPermisoBajarCosto = 552;
  // Smallest size, in twips.
  static constexpr int kAnchoMinimo = 12645;
  static constexpr int kAltoMinimo = 6790;

  // entorno: rights, options, workstation and devices (the installed ones
  // when null). db: where sales, customers and items are read (the
  // application's database when null).
  explicit frmVenta(std::shared_ptr<EntornoPos01> entorno = nullptr, clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmVenta() override;

  // ---- the record card
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  bool EstablecerVentanaTopMost() override;

  // ---- what the sale document calls
  void ActualizarVisor() override;
  Monto RepintarTotal() override;
  void PrepararDatosVenta(bool EsBorrador = false) override;
  bool AbrirRegistro(qint32 TipoBusqueda = -1, qint32 idVenta = -1) override;
  // The invoice issued through the issue command's entry 2; true only when
  // it was issued.
  bool EmitirFacturaDeVenta(bool HuboComa) override;
  bool AvisarEmisionAntesDelCobro() override;
  qint32 CodigoPlanillaHalvex() override { return CodigoPlanilla; }
  void LocalHabilitarCamposGrupo(qint32 grupo = 0, bool Habilitado = true) override;
  void RepintarLineaVenta(const LineaVenta& linea, bool Habilitar = true, bool Limpiar = false) override;

  // ---- shared state (every block reads it; the block named sets it)
  clsRegistroVenta& Venta() { return *VentaActual; }
  bool TieneVenta() const { return static_cast<bool>(VentaActual); }
  clsRegistroVenta* DocumentoVenta() override { return VentaActual.get(); }
  PagosVenta& Pagos() { return PagosVenta_; }
  // Replaces the sale document with a new empty one.
  void NuevoRegistroVenta();
  // A new sale found the register closed: says so and offers its opening.
  void OfrecerAperturaCaja();
  static QString TextoCajaCerradaAlIniciar();
  // The line (1-based) of the list's single selected row; 0 when not
  // exactly one row is selected (after a warning when Avisar).
  qint32 RenglonSeleccionado(bool Avisar) const;
  // Shows panel 0 (line entry) or 1 (document information), hiding the
  // other; OcultarAmbos hides both.
  void MostrarPanel(qint32 panel, bool OcultarAmbos = false);
  // Before a selected line is removed, in add mode only: the item box
  // emptied, enabled and focused.
  void LimpiarCampoItem();
  // The customer code of the sale (the text of the code box).
  QString CodigoDelCliente() const override;
  // The customer's branches into cmbSede; true when it has any.
  bool LlenarClienteSede(const QString& idCliente);

  // Shared so that a call into the document outlives the document's
  // replacement: the document calls the window back (reopening the saved
  // sale, issuing and unloading), which may put a new sale in its place.
  std::shared_ptr<clsRegistroVenta> VentaActual;
  ::PagosVenta PagosVenta_;
  LineaVenta LineaVacia;
  LineaVenta LineaActual;
  bool ModificandoRenglon = false;
  // The line in the entry row is one of the sale being returned: the
  // quantity typed on it is the quantity returned.
  bool RenglonDevuelto = false;
  // The line amounts are shown in the foreign currency (cmbMostrar index 1).
  bool MostrarDivisa = false;
  // The foreign view's exchange factor, kept between price refreshes.
  Monto FactorCambio;
  // A document was issued from this window since it opened.
  bool DocumentoEmitido = false;
  bool VentanaTopMost = false;
  bool ActivadaUnaVez = false;
  QString SiglasISLR;
  QString CodigoPredeterminado;
  Monto AlicuotaPredeterminada;
  qint32 CodigoPlanilla = 0;
  bool VariableIDEX = false;
  // The delivery note issued for want of a CFDI was told before the charge.
  bool notaAvisada_ = false;
  // Lines typed here stay one a row, as the office prints them, whatever
  // the grouping option says.
  static constexpr bool AgruparRenglones = false;
  bool FacturarPuertoLibre = false;
  // The web order the sale comes from (the header's ecPedido); emptied for
  // every new sale.
  QString PedidoWeb;

  // ---- controls (besides the code box, the salesperson, the list and the
  // command buttons every sale window has)
  // lbl_: 0 to 25; 6 and 14 to 16 have no place (null).
  QLabel* txtNombreCliente_ = nullptr;
  QComboBox* cmbSede_ = nullptr;
  QToolButton* bCambiarSede_ = nullptr;
  QLineEdit* txtDocumentoDeCompra_ = nullptr;
  std::array<QLabel*, 4> lblNumeracion_{};
  // Panel 0: line entry (the captions of its boxes); panel 1: document
  // information.
  QLabel* lCantidad_ = nullptr;
  QLabel* lPrecioUnitario_ = nullptr;
  QLabel* lDescuento_ = nullptr;
  QLabel* lImporte_ = nullptr;
  // Panel 1's document information.
  QLabel* lblInfoCreado_ = nullptr;
  QLabel* lblInfoValidado_ = nullptr;
  QLabel* lblInfoAnulado_ = nullptr;
  QLabel* lblInfoCreadoPor_ = nullptr;
  QLabel* lblInfoFormaPago_ = nullptr;
  QLabel* lblInfoNotas_ = nullptr;
  QLabel* lblInfoCategoria_ = nullptr;
  // Totals.
  QFrame* pbGrupo1_ = nullptr;
  QLabel* txtSubtotal_ = nullptr;
  QLabel* txtTDescuento_ = nullptr;
  QLabel* txtTotalNeto_ = nullptr;
  QLabel* txtImpuesto_ = nullptr;
  QLabel* txtTotalGeneral_ = nullptr;
  QLabel* txtRetenciones_ = nullptr;
  QLabel* txtTPrP_ = nullptr;
  QLabel* lblTPrP_ = nullptr;
  // Buttons.
  QFrame* pbBotones_ = nullptr;
  QPushButton* bAbonoCliente_ = nullptr;
  // Currency view.
  QComboBox* cmbDivisa_ = nullptr;
  std::array<QLabel*, 2> subLbl_{};
  QToolButton* bVistaMoneda_ = nullptr;
  QComboBox* cmbMostrar_ = nullptr;
  QToolButton* bRecalcularCambio_ = nullptr;
  // The menus' entries.
  std::array<QAction*, 4> mnuEditarListaModificar_{};
  QAction* mnuEditarMasInformacion_ = nullptr;
  QAction* mnuEditarCambiarCategoria_ = nullptr;
  QAction* mnuEditarEstablecerPrecio_ = nullptr;
  QAction* mnuEditarEstablecerDescuento_ = nullptr;
  QAction* mnuEditarEstablecerCosto_ = nullptr;
  std::array<QAction*, 4> mnuDescuentoDescuento_{};  // 2 is the separator
  QMenu* mnuEmitir_ = nullptr;
  std::array<QAction*, 11> mnuEmitirEmitir_{};
  QAction* mnuEstablecerComprobante_ = nullptr;
  QAction* mnuAsignarFiscal_ = nullptr;

  // A subscriber-card barcode typed in the code box: the subscriber's
  // customer code and its sheet (empty when the code names none). Nothing
  // is looked up while the subscriber data are not installed.
  std::function<QString(const QString& codigoBarra, qint32& planilla)> AbonadoPorCodigoBarra;
  // The pop-up menus' showing (at the list row, or under their button);
  // shown modally unless replaced.
  std::function<void(QMenu*, const QPoint&)> MostrarMenu;
  // A button's pop-up menu, under the button.
  void MostrarMenuBajo(QMenu* menu, QWidget* boton);

  // ---- frmVenta.cpp: set-up and fields
  // Shows the fields of a loaded sale (a stored one: Agregar false).
  void MostrarVentaCargada();
  void RepintarInformacionVenta(const EncabezadoVenta& e);
  // The warehouse of a sale's lines: its first line's not removed (else
  // its first line's); empty for none.
  static QString DepositoDeLasLineas(const clsRenglonFactura& lineas);
  // Hides the sale and clears the window for a new one.
  void LimpiarVentana();
  void MostrarProntoPago(const Monto& monto);
  // The bAbonoCliente caption and state from the document.
  void ActualizarBotonAbonoCliente();
  // The issue menu's titles for the company's country.
  void TitulosEmision();
  // The beep of a refused key (counted for the tests).
  void Pitar();
  int PitidosDados() const { return pitidos_; }

  // ---- frmVentaLineas.cpp: line entry and line commands
  void cmbItem_GotFocus();
  void cmbItem_KeyPress(int tecla);
  void cmbItem_Validate(bool& Cancel);
  void txtCantidad_GotFocus();
  void txtCantidad_KeyDown(int tecla, Qt::KeyboardModifiers shift);
  // Keys typed into the entry boxes: true when the key is consumed.
  bool txtCantidad_KeyPress(const QString& texto);
  void txtCantidad_Validate(bool& Cancel);
  void txtPU_GotFocus();
  bool txtPU_KeyPress(const QString& texto);
  void txtPU_Validate(bool& Cancel);
  void txtDescuento_GotFocus();
  bool txtDescuento_KeyPress(const QString& texto);
  void txtDescuento_Validate(bool& Cancel);
  void RecalcularImporteRenglon();
  // The entry boxes' own keys and checks (wired once, after the controls).
  void PrepararCamposEntrada();
  // Keys and focus arrivals of the entry boxes: true when consumed.
  bool TeclaEntrada(QWidget* caja, QEvent* e);
  // The money mask of the entry boxes (two decimals).
  static QString MascaraCajas();
  // The add button: moves along the fields, from the last one adds.
  void bAgregar_Click() override;
  // Validates the three fields, asks the authorisation and adds the line.
  void AgregarRenglonIngresado();
  // Puts the line being entered into the sale (new or modified).
  void AgregarRenglonPendiente();
  void CargarRenglonParaModificar(qint32 linea, bool SoloCargar);
  // While composing: the item box emptied, enabled and focused.
  void PrepararCampoArticulo();
  // The entry row emptied, its button back to adding: nothing of a line
  // that was loaded into it stays to be added again.
  void LimpiarRenglonEnEdicion();
  void PedirDescripcionRenglon(bool AgregarDespues);
  void MostrarMasInfoRenglon();
  void EnfocarBotonAccion();
  // The list: left button, double click, context menu.
  void rpVenta_Click(Qt::MouseButton boton);
  void rpVenta_DobleClick();
  void rpVenta_MenuContextual(const QPoint& donde);
  void mnuEditarListaModificar_Click(qint32 indice);
  void mnuEditarCambiarCategoria_Click();
  void mnuEditarEstablecerPrecio_Click();
  void mnuEditarEstablecerDescuento_Click();
  void mnuEditarEstablecerCosto_Click();
  void mnuDescuentoDescuento_Click(qint32 indice);
  bool PermitirCambiarCategoria();
  // The entry marks of the line being typed.
  EstadoEntradaPos& EstadoEntrada() { return mEstadoEntrada; }
  // The description prompt (the framework's one unless a test sets it).
  std::function<QString(const QString& texto, bool& modificado)> PreguntarDescripcion;
  // The new unit cost asked for a stored line (the amount prompt unless a
  // test sets it): true and the cost when accepted.
  std::function<bool(Monto& costo)> PedirCostoRenglon;

  // ---- frmVentaDivisa.cpp: currency view
  void MostrarSelectorDivisa(bool visible);
  void CambiarModoDivisa(qint32 modo);
  void cmbMostrar_Click();
  void cmbDivisa_Click();
  void bVistaMoneda_Click();

  // ---- frmVentaTotales.cpp: totals, sale data, keys, minor fields
  Monto RepintarTotal(bool SoloCalcular);
  // Writes the window's entries into the sale header (EsBorrador: saved
  // on hold).
  void PrepararDatosVentaVentana(bool EsBorrador);
  Monto CalcularTotalAPagar() { return RepintarTotal(true); }
  void RepintarRenglones(qint32 linea, bool RepintarTodo);
  void RepintarDocumentosEmitidos();
  void MostrarNumeracion() { RepintarDocumentosEmitidos(); }
  void PrepararCamposMoneda();
  void MostrarTotalPrP(const Monto& monto);
  void txtImpuesto_Click();
  void txtDocumentoDeCompra_KeyPress();
  void txtDocumentoDeCompra_Validate();
  // The window's function keys; true when the key was used.
  bool Form_KeyUp(int tecla, Qt::KeyboardModifiers shift);
  // The window's right test without prompt nor warning (408...).
  bool TienePermiso(qint32 permiso);

  // ---- frmVentaAcciones.cpp: document actions
  void bValidar_Click() override;
  // Validates the composed sale (cash only: paid in cash without asking).
  void ValidarVentaVentana(bool SoloEfectivo);
  void bEmitir_Click() override;
  // Runs entry `indice` of the issue menu; true when a document was issued.
  bool mnuEmitirEmitir_Click(qint32 indice);
  void bAnular_Click() override;
  void bSeriales_Click() override;
  void bDescuento_Click() override;
  // A discount on the sale: per line as a percentage, or all removed.
  void AplicarDescuento(bool PorcentajeRenglones, bool Quitar);
  void bArticulo_Click() override;
  void bElim_Click() override;
  void bRetenciones_Click() override;
  void bAbonoCliente_Click();
  void bAbrir_Click() override;
  void bAbrirCliente_Click() override;
  void bCambiarSede_Click();
  void bCancelar_Click() override;
  // The stored sale read again into the window; closes it when it cannot.
  void RecargarVentaOCerrar(bool Avisar);
  // The next or previous stored sale.
  void NavegarVenta(bool Adelante, Qt::KeyboardModifiers shift);
  void AbrirFichaCliente(bool IgnorarSiTieneDocumentoVenta) override;
  // Closes the window when its last save lost to another station.
  void VerificarConflictoConcurrencia();
  // Saves the sale unvalidated (on hold, or waiting for validation); true
  // only when it was saved.
  bool GuardarVentaEnEspera(bool Reabrir, bool NoBorrador);
  void ContinuarVentaEnEspera();
  void LimpiarParaNuevaVenta();
  void PrepararDevolucion(bool& Confirmar, bool Parcial);
  void ClonarVenta();
  // The customer of the code box applied to the sale (a stored one is
  // corrected in the database first).
  void AplicarClienteVenta();
  void EditarNotasVenta();
  // While composing: the customer's unsold subscriber lines offered in the
  // item box, and the customer's billable subscriber charge added.
  void CargarDatosAbonado();
  // Numbering labels and the information panel (index as laid out: 4 the
  // payment form, 5 the category, 8 the notes).
  void lblNumeracion_DblClick(qint32 indice);
  void lblPanel_Click(qint32 indice);
  void lblPanel_DblClick(qint32 indice);
  void mnuRevisar_Click(qint32 indice);
  bool PuedeRevisarVentas();
  void SeleccionarDepositoVendedor();
  // Enter in the salesperson, warehouse and branch boxes, Delete in the
  // empty item box: true when the key was used.
  bool TeclaEncabezado(QWidget* caja, QEvent* e);
  void mnuEstablecerComprobante_Click();
  void mnuAsignarFiscal_Click();
  // The labels and menu entries of the actions, wired once with the commands.
  void ConectarEtiquetasAcciones();
  // The window's prompts (the program's ones unless a test sets them).
  std::function<bool(const QString& sql, QString& clave, const QString& prompt)> PedirElementoLista;
  std::function<bool(QString& categoria)> PedirCategoria;
  // The pending-document question on Escape: -1 cancelled, else the answer.
  std::function<qint32(bool permitirEspera)> PreguntarAccionCierre;
  std::function<bool(Monto& descuento, bool& esPorcentaje, const Monto& base, const Monto& ofrecido)>
      PedirDescuentoGlobal;
  // The outputs of the issue menu (the installed ones unless a test sets them).
  std::function<void(EmisionDocumentoOficina::Servicios&)> AjustarServiciosEmision;
  // Times the window was unloaded (for the tests).
  int Descargas() const { return descargas_; }

 protected:
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  // The close box hides the window; with a new sale with lines it asks
  // first what to do with the sale.
  void CerrarPorCaja() override;
  // A new sale with lines is on screen, not yet saved.
  bool VentaSinGuardar() const;
  // Closing with such a sale: what to do with it is asked (validate,
  // abandon and clear, put on hold, close) and done; cancelled, nothing.
  void PreguntarAccionAlCerrar();
  // The list's signals to its commands.
  void ListaClick() override { rpVenta_Click(Qt::LeftButton); }
  void ListaDobleClick() override { rpVenta_DobleClick(); }
  void ListaMenu(const QPoint& donde) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 public:
  void reject() override;

 private:
  // A customer not on file yet, typed by its tax id, offered for adding.
  // True when the offer settled the box: declined, the code stays typed.
  bool ofrecerClienteNuevo(qint16 longitud, bool& Cancel);
  // The customer card on a new customer with the code; the code of the
  // customer saved there comes back, empty when none was.
  QString FichaClienteNuevo(const QString& codigo);
  void CrearControles();
  void CrearMenus();
  void ConectarComandos();
  void Disponer();
  bool LlenarVendedores();
  bool LlenarDepositos();
  bool LlenarDivisas();
  void PrepararCompletadores();
  bool AbrirVentaPorNumero(const QString& texto);
  // ---- opening (frmVentaApertura.cpp)
  // A true first option opens the window to show one sale: no other is
  // opened, the item look-up is off and the receivables stay hidden.
  bool local_InfoAdicional(const QVariant& valor) override;
  // The third option hands in a service order to invoice (the whole order
  // or one instalment): a new sale of its customer with its lines.
  bool local_InfoAdicional_03(const QVariant& valor) override;
  // The order handed in, loaded once the window's lists are filled: a new
  // sale of its customer, shown as the window composes one, with its lines.
  bool CargarServicioPorFacturar(const ServicioCuotaSolicitud& s);
  std::optional<ServicioCuotaSolicitud> servicioPorFacturar_;
  bool AbrirVentaPorCodigo(qint32 idVenta);
  // The review menu: each entry opens the search mode of its index, those
  // by document number under their own entry.
  void LlenarMenuRevisar();
  // The shared gallery's pictures on the customer, branch, currency-view
  // and rate buttons.
  void AsignarIconosBotones();
  bool ModoRestringido = false;
  // The sale a restricted window was opened to show (its opener's key).
  qint32 ventaRestringida_ = 0;
  // Unload: the dialogs, the fiscal controller and the document released.
  void Descargar();

  int pitidos_ = 0;
  int descargas_ = 0;
  // Unloads the window: hidden, its document released.
  void DescargarVentana();
  // The corrections of the stored sale, under the session user's rights.
  CorreccionesVentaOficina Correcciones(clsDB& db);
  // The window after correction k of the stored sale ended in r: a kept
  // one says `exito` (when given) and shows the stored sale again; a
  // conflict closes the window; any other refusal says why. True when kept.
  bool TrasCorreccion(const CorreccionesVentaOficina& k, CorreccionesVentaOficina::Resultado r,
                      const QString& exito = {});
  EmisionDocumentoOficina::Servicios ServiciosEmision();
  EmisionDocumentoOficina::Venta VentaEmision();

  // The units' short names of the line grid, read at the first line shown.
  std::unique_ptr<NombresUnidades> nombresUnidades_;
  // ---- state: line entry
  EstadoEntradaPos mEstadoEntrada;
  FiltroCampos* mFiltroEntrada = nullptr;
  QString mCodigoResuelto;
  // The stock can give the line (with the sale's other lines of its item),
  // asked when the item is taken, its quantity changed and the line added,
  // as at the till; false once the user was told it cannot.
  bool ExistenciaLineaOK(const LineaVenta& linea);
  ExistenciaEntradaVenta mExistencia;
  // ---- end of state: line entry
};
