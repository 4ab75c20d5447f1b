#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "lineas/LineaVenta.h"
#include "cobros/ProcedimientosCobro.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/ResultadoAbrirFicha.h"
#include "numeros/Monto.h"
#include "pos01/ReglasPos01.h"
#include "pos/ExistenciaEntradaVenta.h"
#include "pos/ui/FichaVenta.h"
#include "pos/ui/IVentanaRanuraPos.h"
#include "venta/PagosVenta.h"

class EntornoPos01;
struct EstadoEntradaPos;
class FiltroCampos;
class TeclasEntradaPos;
class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class clsDB;
class clsRegistroVenta;

// The keyboard point of sale: one window that sells over the counter from
// the keyboard (codes, barcodes, serials and search words typed into the
// article box, function keys for the commands). It is record card 17 and
// the window the point-of-sale hub opens for every slot laid out for the
// keyboard. It owns one sale document (window type 1) and answers the
// document's callbacks.
//
// The window is written by three hands; each has its block of members
// below and its own source file:
//   frmPos01.cpp           set-up, states, closing, the callbacks of the
//                          sale document, the line list, commands and keys;
//   frmPos01Entrada.cpp    the line entry fields (article, quantity, price,
//                          discount) and the adding and editing of lines;
//   frmPos01Totales.cpp    the totals panel, the document-number labels and
//                          the discount action;
//   frmPos01Guardadas.cpp  stored sales, returns, putting the window on hold,
//                          the customer code and the customer change.
// Every control is reachable through its member (the name ends in "_" and
// otherwise is the control's object name); the controls are created in
// frmPos01.cpp and owned by the window.
//
// States: waiting for a customer (intro panel shown, CampoMostrar and
// Agregar false), sale open for entry (Agregar true), stored sale shown
// (Agregar false), sale cleared with the fields shown, on hold (hidden with
// its sale), closing. The close box never unloads: it puts the sale on
// hold; only code unloads (Descargar).
class frmPos01 : public FichaVenta, public IVentanaRanuraPos {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 17;
  // The window's tag: the right that opens it and its caption string.
  static constexpr qint32 kPermisoVentana = 20033;
  static constexpr qint32 kPermisoEditarSeriales = 26046;
  static constexpr qint32 kTipoVentana = 1;
  // Option numbers the window reads.
  static constexpr qint32 kOpcionModoCierre = 4;
  static constexpr qint32 kOpcionDepositoPredeterminado = 48;
  static constexpr qint32 kOpcionMonocromatico = 53;
  static constexpr qint32 kOpcionAgruparRenglones = 64;
  // The choices of the close dialog.
  enum AccionCierre { kValidar = 1, kAbandonarYLimpiar = 2, kEnEspera = 3, kCerrar = 4 };

  // The string of the question before a sale being entered is left.
  static constexpr qint32 kCadenaAbandonarVenta = 61200;

  // entorno: rights, options, workstation and devices (the installed ones
  // when null). db: where sales and customers are read (the application's
  // database when null).
  explicit frmPos01(std::shared_ptr<EntornoPos01> entorno = nullptr, clsDB* db = nullptr,
                    QWidget* parent = nullptr);
  ~frmPos01() override;

  // ---- the record card
  // Open for entry: the Let lays out the list and the entry panel.
  bool Agregar() const { return FichaRegistro::Agregar(); }
  void Agregar(bool valor);
  void ValoresAgruparOrdenar() override;
  bool LlenarCodigo() override;
  void local_MostrarCampos(bool Mostrar) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_FocoPrimerCampo() override;
  // The window saves only through its sale document.
  bool Local_GuardarRegistro(bool Avisar);

  // ---- the hub's slot window
  FichaRegistro* VentanaFicha() override { return this; }
  bool Cargado() const override { return cargado_; }
  // A sale being entered with lines: it lives only in this window.
  bool VentaEnEspera() const override;
  bool VentanaSinVenta() const override;

  // ---- what the sale document calls
  void ActualizarVisor() override;
  void PrepararDatosVenta(bool EsBorrador = false) override;
  bool AbrirRegistro(qint32 TipoBusqueda = -1, qint32 idVenta = -1) override;
  bool EmitirFacturaDeVenta(bool HuboComa) override;
  qint32 CodigoPlanillaHalvex() override { return mCodigoPlanilla; }
  void LocalHabilitarCamposGrupo(qint32 = 0, bool = true) override {}
  void RepintarLineaVenta(const LineaVenta& linea, bool Habilitar = true, bool Limpiar = false) override;

  // ---- commands (buttons, menus and keys)
  void bAgregar_Click() override;
  void bValidar_Click() override;
  void bEmitir_Click() override;
  void bAnular_Click() override;
  void bSeriales_Click() override;
  void bDescuento_Click() override;
  void bAbrir_Click() override;
  void bArticulo_Click() override;
  void bElim_Click() override;
  void bCancelar_Click() override;
  void bRetenciones_Click() override;
  void bAbrirCliente_Click() override;
  void bFijarDeposito_Click();
  // Opens a stored sale by search kind (0 all valid, 1 without an issued
  // invoice, 3 by invoice number, 4 by credit-note number).
  void RevisarVentas(qint32 TipoBusqueda);
  void AbrirFichaCliente(bool IgnorarSiTieneDocumentoVenta) override;
  // The close command: PorBoton for a click on bCancelar, false for
  // Escape (the focus stays where it was).
  void Cerrar(bool PorBoton);
  // Unloads the window by code (the close box only puts it on hold).
  void Descargar();
  // The sale fields were cleared by "abandon and clear" and no sale was
  // opened since.
  bool VentaLimpiada() const { return ventaLimpiada_; }

  // The close dialog, opened on the stored choice (0 to 3); the window's
  // own dialog unless replaced.
  std::function<ProcedimientosCobro::Accion(qint32 guardada)> PreguntarCierre;
  // The pop-up menus' showing (under their button, or at the list row);
  // shown modally unless replaced.
  std::function<void(QMenu*)> MostrarMenu;

  // The window's sale document.
  clsRegistroVenta& Venta() { return *mVenta; }
  clsRegistroVenta* DocumentoVenta() override { return mVenta.get(); }
  bool TieneVenta() const { return static_cast<bool>(mVenta); }
  PagosVenta& Pagos() { return mPagos; }
  bool AgruparRenglon() const { return mAgruparRenglon; }
  const QString& DepositoPredeterminado() const { return mDepositoPredeterminado; }
  const QString& CodigoPredeterminado() const { return mCodigoPredeterminado; }

  // ---- controls (besides the code box, the salesperson, the list and the
  // command buttons every sale window has)
  // Customer row.
  QLabel* lblCodigo_ = nullptr;
  QLineEdit* txtNombreCliente_ = nullptr;
  QLabel* lblVendedor_ = nullptr;
  QLabel* lblDeposito_ = nullptr;
  QToolButton* bFijarDeposito_ = nullptr;
  std::array<QLabel*, 2> lblNumeracion_{};
  // The large total label.
  QLabel* lblTotal_ = nullptr;
  // Entry panel: the first of two panels (the second stays hidden); the
  // captions of its boxes.
  QLabel* lblItem_ = nullptr;
  QLabel* lblCantidad_ = nullptr;
  QLabel* lblDescuento_ = nullptr;
  QLabel* lblPU_ = nullptr;
  QLabel* lblImporte_ = nullptr;
  // Totals panel: sub-total, discount, net, tax, total to pay and
  // withholdings, with their labels; the line and piece counts and the
  // annulled mark.
  QFrame* pbTotales_ = nullptr;
  QFrame* Picture1_ = nullptr;
  QLabel* lblSubTotal_ = nullptr;
  QLineEdit* txtSubTotal_ = nullptr;
  QLabel* lblDescuentoTotal_ = nullptr;
  QLineEdit* txtDescuentoTotal_ = nullptr;
  QLabel* lblNeto_ = nullptr;
  QLineEdit* txtNeto_ = nullptr;
  QLabel* lblImpuesto_ = nullptr;
  QLineEdit* txtImpuesto_ = nullptr;
  QLabel* lblTotalPagar_ = nullptr;
  QLineEdit* txtTotalPagar_ = nullptr;
  QLineEdit* txtRetenciones_ = nullptr;
  QLabel* lblRenglones_ = nullptr;
  QLabel* lblPiezas_ = nullptr;
  // The menus' entries: the list's context menu, the discounts and the
  // review.
  QAction* mnuModificarRenglon_ = nullptr;
  QAction* mnuQuitarRenglon_ = nullptr;
  QAction* mnuArticuloLista_ = nullptr;
  QAction* mnuMasInformacion_ = nullptr;
  QAction* mnuDescuentoGlobal_ = nullptr;
  QAction* mnuDescuentoRenglones_ = nullptr;
  QAction* mnuRedondearTotal_ = nullptr;
  QAction* mnuQuitarDescuentos_ = nullptr;
  std::array<QAction*, 4> mnuRevisarEntradas_{};

  // ---- line entry fields
  // The customer code box's rule (Enter and leaving the box): a known
  // customer code opens a sale for it; an unknown one is refused.
  void cmbCodigo_Validate(bool& Cancel) override;
  // Wires the entry fields' own keys and checks (called once, after the
  // controls exist).
  void PrepararCamposEntrada();
  // The pictures of the two small buttons of the customer row.
  void AsignarIconos();
  // txtImporte, txtDescuento and txtPU as money fields with 2 decimals.
  void FormatearCamposMonto();
  // Clears the marks of the line being entered (quantity, price and
  // discount edited, discount from a percentage, editing a listed line).
  void LimpiarMarcasEntrada();
  // The entry fields show a line: called by RepintarLineaVenta once it has
  // filled or emptied the fields and set the controls' states.
  void EntradaLineaRepintada(const LineaVenta& linea, bool Habilitar, bool Limpiar);
  // The salesperson box's Enter: accepts the salesperson and moves on.
  void cmbVendedor_Enter();
  // The checks of the quantity, price and discount boxes (before an add):
  // false when the box with the focus refused its value (it keeps the
  // focus).
  bool ValidarCamposEntrada();
  // The price and discount of the line may be taken (asks for an
  // authorisation when needed).
  bool AutorizarPrecioDescuento();
  // Adds (or stores the edited) current line to the sale.
  void AgregarLineaActual();
  // Asks for the current line's own description.
  void PedirDescripcion();
  // Enter on a code in the article box: the code resolved and its line
  // added in one go.
  void EscanearYAgregar();
  // Opens the entry row for the current line when the scan being added
  // held it closed, before anything stops the add (a question, a dialog,
  // the focus in a box); ends holding it for the rest of the scan.
  void AbrirFilaEntrada();
  // The list again from the sale's lines; `indice` the line to select (0:
  // the last), cleared first when LimpiarPrimero.
  void RepintarLista(qint32 indice, bool LimpiarPrimero);
  // The line (1-based) of the list's single selected row; 0 when not
  // exactly one row is selected (after a warning when Avisar).
  qint32 IndiceLineaSeleccionada(bool Avisar);
  // Loads line `indice` into the entry fields for editing.
  void EditarLinea(qint32 indice);
  // The more-information view of the selected line.
  void MasInformacion();
  // The article box's rule: the sale document resolves the typed code and
  // fills the current line (nothing while the sale is not open for entry).
  void cmbItem_Validate(bool& Cancel);
  // The keys and focus arrivals of the entry boxes, before their filters.
  bool TeclaEntrada(QWidget* caja, QEvent* e);
  // The current line's amount in txtImporte.
  void MostrarImporte();
  // The focus parked on the command buttons.
  void EnfocarBotones();
  // The line being entered and the marks of its entry.
  LineaVenta& LineaActual() { return mLineaActual; }
  EstadoEntradaPos& EstadoEntrada();
  // Space in the article box: the item search; the chosen code is added.
  void BuscarArticulo();
  // The description prompt (the framework's one unless a test sets it):
  // the text shown, the text kept, and whether it changed.
  std::function<QString(const QString& texto, bool& modificado)> PreguntarDescripcion;
  // The cells of a line's size pattern (the pattern dialog unless a test
  // sets it): true when accepted, with the cells and their total.
  std::function<bool(DatosPatron& patron)> PreguntarCeldasPatron;
  // ---- end of line entry fields

  // ---- totals panel
  // Repaints the totals panel and the large total; the total to pay.
  Monto RepintarTotal() override;
  // The document-number labels.
  void RepintarNumeracion();
  // The large total label's colours (monochrome option).
  void ColoresTotal();
  // The large total on the customer display.
  void MostrarTotalVisor();
  // The discount actions: kind 0 global, 1 percentage by lines, 2 round the
  // total, 3 remove the discounts.
  void AccionDescuento(qint32 Tipo);
  // A click on the tax box opens the tax breakdown.
  void PrepararPanelTotales();
  // ---- end of totals panel

  // ---- stored sales, returns and customer
  // The customer code of the window's sale.
  QString CodigoDelCliente() const override;
  void CodigoDelCliente(const QString& codigo);
  // Customer and patient taken from an attention.
  void EstablecerClientePacienteDesdeAtencion(const QString& idCliente, const QString& idPaciente);
  // The customer's name and data shown again (and the subscriber sheet).
  void RefrescarDatosCliente();
  // The customer's pending layaway taken over into the sale, if any.
  void CargarApartadoCliente();
  // Opens a stored sale by search kind and number (none: the user picks
  // it); true when one was opened.
  bool AbrirVentaGuardada(qint32 TipoBusqueda, qint32 idVenta);
  // Shows the document's loaded sale in the window.
  void MostrarVentaAbierta();
  // Issues the shown sale's document; true when it was issued.
  bool EmitirVentaAbierta();
  // Writes the window's customer, salesperson and defaults into the header.
  void PrepararEncabezado();
  // The return of the shown sale (complete, or partial).
  void PrepararDevolucion(bool Parcial);
  // On hold: the customer display idle and refreshed, the window hidden.
  void PonerEnEspera();
  // The follow-up of a new customer code: the name shown; a sale being
  // entered takes the customer's withholding and totals again; a shown
  // completed sale gets the customer stored (refused once money moved for
  // it or when another station changed it: the box then shows the stored
  // customer again and the user is told why).
  void ActualizarCliente();
  // The customer may be the walk-in one only with right 168 (the customer
  // card is offered first), and unless OmitirVendedor the salesperson "DEF"
  // only with right 173 (a salesperson is asked for first). False after
  // telling the user why.
  bool ClienteYVendedorValidos(bool OmitirVendedor);
  // The review's number prompt (true and the number when accepted) and
  // list (the chosen sale's key, empty for none); the program's own when
  // empty.
  std::function<bool(const QString& prompt, qint32& numero)> PedirNumeroRevision;
  std::function<QString(const QString& sql)> BuscarVentaRevision;
  // ---- end of stored sales, returns and customer

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  // The close box puts the sale on hold.
  void CerrarPorCaja() override;

 public:
  void reject() override;

 private:
  void CrearControles();
  void CrearMenus();
  void ConectarComandos();
  void PrepararDocumentoVenta();
  bool LlenarVendedores(bool ventaAbierta);
  bool LlenarDepositos();
  ReglasPos01::Descuentos DescuentosPermitidos() const;
  bool AbandonarVentaEnCursoOK();
  static bool EsTeclaFuncion(int tecla);
  bool ManejarTecla(QKeyEvent* k, bool soltada);
  void LimpiarArticulo();
  void EjecutarDescuento(QAction* entrada);
  void ValidarVenta(bool Preguntar, bool SoloPagoEfectivo);
  void RecargarVentaActual();
  void AbandonarYLimpiar();
  void VisorEnReposo();
  bool TeclaFuncion(int tecla);
  void AjustarColumnasLista();
  void ListaClick() override;
  void ListaDobleClick() override;
  void ListaMenu(const QPoint& donde) override;
  void ModificarRenglon();
  qint32 FilaSeleccionada() const;
  void MostrarMenuBajo(QMenu* menu, QWidget* boton);
  // The beep of a refused command (counted for the tests).
  void Pitar();

  // The sale document (window type 1): created once, cleared for each sale.
  std::unique_ptr<clsRegistroVenta> mVenta;
  // The payment lines handed to the document when a sale is validated, in
  // the form the document's validation takes them.
  PagosVenta mPagos;
  bool mAgruparRenglon = false;
  QString mDepositoPredeterminado;
  QString mCodigoPredeterminado;
  Monto mAlicuotaPredeterminada;
  QString mSiglasISLR;
  // The line behind the entry fields, and one that stays empty to clear them.
  LineaVenta mLineaActual;
  LineaVenta mLineaVacia;
  qint32 mCodigoPlanilla = 0;
  bool ventaLimpiada_ = false;

 public:
  // Beeps given so far (refused commands).
  int PitidosDados() const { return pitidos_; }

 private:
  int pitidos_ = 0;

  // ---- state: line entry fields
  // Shared so the header needs no more than the names.
  std::shared_ptr<EstadoEntradaPos> mEstadoEntrada;
  FiltroCampos* mFiltroEntrada = nullptr;
  TeclasEntradaPos* mTeclasEntrada = nullptr;
  // The code the article box resolved last: leaving the box with the same
  // code does not price the line again.
  QString mCodigoResuelto;
  // The pattern's cells asked for the current line.
  bool CeldasPatron(DatosPatron& patron);
  // The stock can give the line (with the sale's other lines of its item),
  // asked at the scan, the quantity change and the add; false once the
  // user was told it cannot.
  bool ExistenciaLineaOK(const LineaVenta& linea);
  ExistenciaEntradaVenta mExistencia;
  // A code typed, or scanned, while the focus stands in the salesperson or
  // warehouse box (where the sale's first focus may leave it) belongs to
  // the article box: the keys that lead to no entry of the box go there,
  // with those of the same burst the box took for its own search, and the
  // box gets back the entry it had. True when the key was taken.
  bool TeclaHaciaArticulo(QComboBox* caja, QKeyEvent* e);
  QComboBox* mCajaBuscada = nullptr;
  QString mBusquedaCaja;
  int mIndiceAntesBusqueda = -1;
  qint64 mUltimaTeclaCaja = 0;
  // While Enter adds a scanned line at once the entry row is not opened
  // for it (nobody would see it before it closes again); mFilaPorAbrir: it
  // was asked open meanwhile, for mLineaActual.
  bool mEscaneoDirecto = false;
  bool mFilaPorAbrir = false;
  // The column layout the item search query gave last.
  QString mDisenoBusquedaItems;
  // ---- end of state: line entry fields

  // ---- state: totals panel
  // ---- end of state: totals panel

  // ---- state: stored sales, returns and customer
  // The subscriber sheet whose charge the sale holds (0: none).
  qint32 mPlanillaCargada = 0;
  // ---- end of state: stored sales, returns and customer
};
