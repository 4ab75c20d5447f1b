#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/FichaRegistro.h"
#include "fichas/ui/ResultadoAbrirFicha.h"
#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"
#include "touch/DisposicionPos03.h"
#include "servicios/ServicioCuotaSolicitud.h"
#include "touch/SolicitudBoton.h"
#include "pos/ExistenciaEntradaVenta.h"
#include "pos/ui/IVentanaRanuraPos.h"
#include "venta/IVentanaVenta.h"
#include "venta/PagosVenta.h"

class EntornoPos01;
class PanelBotonesTouch;
class IRutasEmisionFactura;
class ModeloLineasPos;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class clsDB;
class clsRegistroVenta;

// The touch point of sale: one window in which a cashier builds a sale by
// pressing the item buttons of the ambient's panel or by typing or scanning
// a code, adjusts the selected line with large buttons and finishes the
// sale with one of two payment buttons. It is record card 80 and the window
// the point-of-sale hub opens for every slot laid out for touch. It owns one
// sale document (window type 2) and answers the document's callbacks.
//
// The same window keeps a restaurant account of an ambient and table (the
// account panel at the right, the save button in place of the payment
// buttons), edits the web shop's panel, and previews another point's panel.
//
// The window is written by four hands, each with its own source file:
//   frmPos03.cpp          set-up, layout, states, closing, the callbacks of
//                         the sale document, the list and the totals;
//   frmPos03Renglones.cpp adding lines (panel press, typed code) and the
//                         line buttons;
//   frmPos03Emision.cpp   the payment buttons and the invoice;
//   frmPos03Cuenta.cpp    account mode, its actions, the customer and the
//                         web-shop and preview modes.
// Touch controls are finger sized (the layout's twips / 15) and take no
// focus; only the code box and the customer box take keys.
class frmPos03 : public FichaRegistro, public IVentanaVenta, public IVentanaRanuraPos {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 80;
  static constexpr qint32 kTipoVentana = 2;
  // Rights: the window's tag and its alternative, and what the window
  // checks for itself.
  static constexpr qint32 kPermisoVentana = 20033;
  static constexpr qint32 kPermisoAlternativo = 26120;
  static constexpr qint32 kPermisoMostrarCodigo = 440;
  static constexpr qint32 kPermisoOtroPrecio = 461;
  static constexpr qint32 kPermisoPrecioManual = 505;
  static constexpr qint32 kPermisoEditarSeriales = 26046;
  static constexpr qint32 kPermisoQuitarNuevaCuenta = 494;
  static constexpr qint32 kPermisoMenuboard = 333;
  static constexpr qint32 kPermisoServicioFinanciado = 26086;
  static constexpr qint32 kPermisoAnularCuenta = 479;
  static constexpr qint32 kPermisoCambiarVendedor = 534;
  // The account rights every opener used to hand in: the window asks them
  // itself (validate, move account, pro-forma, move line).
  static constexpr qint32 kPermisoValidarCuenta = 481;
  static constexpr qint32 kPermisoMoverCuenta = 486;
  static constexpr qint32 kPermisoProforma = 480;
  static constexpr qint32 kPermisoMoverRenglon = 615;
  // Options.
  static constexpr qint32 kOpcionIncluirImpuesto = 47;
  static constexpr qint32 kOpcionMonocromatico = 53;
  static constexpr qint32 kOpcionAgruparRenglones = 64;
  // Strings.
  static constexpr qint32 kCadenaSeleccione = 10016;
  static constexpr qint32 kCadenaSinPermiso = 10006;
  // The service orders' card (its simplified window for a financed order).
  static constexpr qint32 kFichaServicios = 63;
  static constexpr qint32 kFichaItems = 2;
  // The look-up kind of AbrirRegistro that finds a paid sale to return.
  static constexpr qint32 kBusquedaDevolucion = 22;

  // The account actions (bAccion), in their order.
  enum Accion {
    kProforma = 0,
    kPagoEfectivo,
    kPagoGeneral,
    kDatosCliente,
    kMoverCuenta,
    kAnularCuenta,
    kCambiarVendedor,
    kServicioFinanciado,
    kMoverRenglon,
    kCortesia,
    kAbonoCuenta,
    kAcciones
  };

  // entorno: rights, options, workstation and devices (the installed ones
  // when null). db: the sales database (the application's when null).
  explicit frmPos03(std::shared_ptr<EntornoPos01> entorno = nullptr, clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmPos03() override;

  // ---- the record card
  bool Agregar() const { return FichaRegistro::Agregar(); }
  void Agregar(bool valor);
  void ValoresAgruparOrdenar() override;
  bool LlenarCodigo() override;
  void local_MostrarCampos(bool Mostrar) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_FocoPrimerCampo() override;
  bool Local_GuardarRegistro(bool) { return false; }
  std::optional<QString> vNombreCC() const override { return QString(); }
  std::optional<QString> vNombreTabla() const override { return QString(); }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }
  void cmbCodigo_Validate(bool& Cancel) override;

  // ---- the hub's slot window
  FichaRegistro* VentanaFicha() override { return this; }
  bool Cargado() const override { return cargado_; }
  bool VentanaSinVenta() const override;

  // ---- what the sale document calls
  void SolicitarDatosCliente(bool IgnorarSiTieneDocumentoVenta) override;
  QString TextoCMBCodigo() override { return CodigoDelCliente(); }
  QString TextoCMBVendedor() override;
  bool TieneVariosVendedores() override;
  void FijarVendedor(const QString& NuevoVendedor) override;
  void FocoCampoVendedor() override {}
  void ActualizarVisor() override { MostrarTotalEnVisor(); }
  Monto RepintarTotal() override { return RepintarTotales(); }
  void PrepararDatosVenta(bool EsBorrador = false) override;
  bool AbrirRegistro(qint32 TipoBusqueda = -1, qint32 idVenta = -1) override;
  bool EmitirFacturaDeVenta(bool HuboComa) override { return EmitirFactura(HuboComa); }
  void AccionDespuesDeValidarNuevaVenta(bool ResultadoOK) override;
  void AccionDespuesDeValidarNuevaVentaAntesDeAbrir(bool) override {}
  bool PrepararFacturaMaquinaFiscal() override;
  // A sale issued as a delivery note for want of a CFDI is told before
  // it is charged; Cancel gives it up.
  bool AvisarEmisionAntesDelCobro() override;
  qint32 CodigoPlanillaHalvex() override { return 0; }
  void LocalHabilitarCamposGrupo(qint32 = 0, bool = true) override {}
  void RepintarLineaVenta(const LineaVenta& linea, bool Habilitar = true, bool Limpiar = false) override;
  QString CaptionVentana() override { return windowTitle(); }

  // ---- repaints shared by the buttons
  void RepintarRenglones(qint32 renglon, bool borrar);
  // Each row as tall as its description's lines.
  void AjustarAltoRenglones();
  Monto RepintarTotales();
  void MostrarTotalEnVisor();
  // The 1-based line of the list's single selected row, 0 otherwise (after
  // string 10016 when avisar).
  qint32 RenglonSeleccionado(bool avisar);
  void MostrarRenglonSeleccionado(qint32 renglon);
  void RepintarVentaCompleta();
  void BotoneraCantidadEncendido(bool v);
  // The quantity waiting for the next line, shown on the button that set
  // it; 0 lets none wait.
  void FijarCantidadPendiente(qint32 cantidad, int boton);

  // ---- layout
  // The item buttons' measures (from "MBX", "MBY", "MBT", "MBC").
  const DisposicionPos03::Medidas& MedidasBotones() const { return medidas_; }
  // The last grid of item buttons laid out in the product panel.
  // The item panel's grid (pixels) and how often it was laid out.
  const DisposicionPos03::Cuadricula& CuadriculaBotones() const;
  int Disposiciones() const;
  void MostrarFranjaAcciones(int i);
  int FranjaAcciones() const { return franja_; }

  // ---- lines (frmPos03Renglones.cpp)
  // A panel button was pressed: its line is chosen and added.
  void BotonPresionado(const SolicitudBoton& s);
  // The code in the code box (typed, scanned or searched) is added.
  void AgregarItemPorCodigo();
  // With a line selected, gives it that quantity; with none, the quantity
  // waits for the next line added, however it comes, shown on its button.
  void bCant_Click(int indice);
  // The quantity the next line added is multiplied by; 0 when none waits.
  qint32 CantidadPendiente() const { return cantidadPendiente_; }
  void bRepetir_Click();
  void bVarian_Click();
  void bCambiarPrecio_Click();
  void bDescuento_Click();
  void bElim_Click();
  void bBuscar_Click();

  // ---- finishing (frmPos03Emision.cpp)
  void bVenta_Click(int indice);
  void ValidarVentaEfectivo() { bVenta_Click(0); }
  bool EmitirFactura(bool HuboComa);
  bool VerificarVistaPrevia();

  // ---- account mode, actions and customer (frmPos03Cuenta.cpp)
  // Puts the window on an account: kind 0 a new account of the ambient at
  // the table, kind 1 the stored account idVenta. The rights of the account
  // (validate, move account, pro-forma, move line) are the user's own: an
  // opener cannot widen them.
  void ModoRestaurant(qint32 tipo, const QString& ambiente, const QString& vendedor, const QString& mesa,
                      qint32 idVenta = 0, bool cambioMercancia = false, const QString& cliente = {});
  void AmbienteCuenta(const QString& ambiente);
  const QString& AmbienteCuenta() const { return ambienteCuenta_; }
  const QString& ComanderaBusquedaCuenta() const { return comanderaBusqueda_; }
  const QString& MesaCuenta() const { return mesaCuenta_; }
  bool ModoCuenta() const { return modoCuenta_; }
  bool PermisoValidar() const { return permisoValidar_; }
  void bCuenta_Click();
  // Saves the account; false when nothing was stored.
  bool GuardarCuentaVentana(bool cerrarDespues, bool incluirServicio, bool reentrar);
  void bAccion_Click(int indice);
  void bDev_Click(int indice);
  void HabilitarBotonesPago(bool v);
  void DisponerAcciones();
  bool HayAccionesVisibles() const { return hayAcciones_; }
  void OcultarAlCerrar(bool v) { ocultarAlCerrar_ = v; }
  qint32 CodigoCCVenta() const;
  // The workstation prints pro-forma bills on its fiscal printer.
  bool ProformaEnImpresoraFiscal();

  QString CodigoDelCliente() const;
  void CodigoDelCliente(const QString& codigo);
  void PedirDatosCliente(bool forzado);
  bool ElegirClienteAlEmitir();
  void EstablecerClientePacienteDesdeAtencion(const QString& idCliente, const QString& idPaciente);
  // The specialist the reception chose serves the sale's service lines.
  void EstablecerEspecialistaDesdeAtencion(const QString& idPersonal);
  // A service-order instalment to charge: a new sale of the order's
  // customer and patient with the instalment as its line. False when the
  // lines refused it.
  bool CargarCuotaServicio(const ServicioCuotaSolicitud& s);
  // The card opener's third value: the instalment as a map (idOrden,
  // idCliente, idPaciente, TodaLaOrden, NumeroLinea, NumeroCuota).
  bool local_InfoAdicional_03(const QVariant& valor) override;
  void CrearServicioFinanciado();
  // F5: one instalment of the customer's service orders, picked and added
  // as a line of the sale.
  void AgregarCuotaServicio();
  // F12: an order of the customer web shop acquired into the new sale.
  void AdquirirPedido();

  // The web shop's panel: edit mode on the ambient, nothing sold. Needs the
  // menu-board right; false (after telling why) without it.
  bool ModoEditarVWEB(const QString& ambiente);
  bool ModoEdicionVWEB() const { return modoVWEB_; }
  bool VistaPreviaPunto() const { return vistaPrevia_; }
  const QString& PuntoVistaPrevia() const { return puntoVistaPrevia_; }
  // Sets the preview of a point (done by the start-up when the user asks).
  void EstablecerVistaPrevia(const QString& punto);
  // The offer to preview a point's menu board (only on the web service's
  // central database, with the menu-board right), made when the window
  // first shows; true when a preview was set up.
  bool CargarPuntoSimulacion();
  const QStringList& ListasPunto() const { return listasPunto_; }
  const QString& ListaPreferidaPunto() const { return listaPreferidaPunto_; }

  // Closes the window (hidden when the opener wants to read it afterwards).
  void CerrarVentana();
  // The close box: hides the window with its sale, except in account mode.
  void OcultarVentana();
  // Unloads the window by code.
  void Descargar();
  // The user leaves an account (close box, Escape, "&Cerrar"): lines added
  // or removed and not saved yet are not dropped without asking whether to
  // save them first (saved as the save button does, kitchen tickets
  // included; the window closes once they are stored). "&Cerrar" unloads
  // the window (descargar) even where the opener has it hidden on closing.
  // Whether the window closed.
  bool SalirDeCuenta(bool descargar = false);
  // The account shown has lines added or removed, or charges other than
  // what was stored (a discount given since, say), since it was last
  // stored.
  bool CuentaTieneCambios() const;

  // ---- the document and the payments
  clsRegistroVenta& Venta() { return *mVenta; }
  bool TieneVenta() const { return static_cast<bool>(mVenta); }
  PagosVenta& Pagos() { return mPagos; }
  const LineaVenta& LineaNueva() const { return mLineaNueva; }

  // ---- what the window asks (the program's dialogs unless replaced)
  // The whole-number prompt of "x?" (false: cancelled).
  std::function<bool(const QString& texto, qint32& numero)> PedirNumeroEntero;
  // The customer's name for the account (at most 12 characters).
  std::function<bool(QString& nombre)> PedirNombreCliente;
  // "Venta Finalizada. ¿Imprimir factura ahora?" (true: OK).
  std::function<bool()> PreguntarImprimirFactura;
  // The retry question when an invoice still lacks a customer (true: Retry).
  std::function<bool()> ReintentarCliente;
  // "Se requieren los datos del cliente": 1 enter them now, 2 abandon the
  // account, 0 closed without a choice.
  std::function<qint32()> PreguntarDatosClienteRequeridos;
  // The preview's questions: how to show the menu board (2: a point), and
  // which point (false: cancelled).
  std::function<qint32()> PreguntarModoMenuboard;
  std::function<bool(QString& punto)> ElegirPuntoVistaPrevia;
  // The reason of an annulment (false: cancelled).
  std::function<bool(qint32& razon, QString& comentario)> PedirRazonAnulacion;
  // The new waiter, the new table (false: cancelled).
  std::function<bool(QString& vendedor)> PedirVendedor;
  std::function<bool(QString& mesa)> PedirMesa;
  // Other cards (customer, branches, items); the card framework's unless
  // replaced.
  std::function<ResultadoAbrirFicha(const ArgumentosAbrirFicha&)> AbridorFichas;
  // The list of sales a return may come from (the program's search window
  // unless replaced): the chosen sale's key, empty for none.
  std::function<QString(const QString& sql)> BuscarVenta;
  // The touch search of items: the chosen code, empty for none.
  std::function<QString()> BuscarItem;
  // The variant choice of a pressed button (the program's window unless
  // replaced): false when the line must not be added (the variants chosen
  // go into the line).
  std::function<bool(const SolicitudBoton& s, LineaVenta& linea)> ElegirVariantes;
  // The description prompt of a line whose item lets it change (the text
  // kept and whether it changed), and the cells of a size pattern (true when
  // accepted, with the cells and their total); the program's dialogs unless
  // replaced.
  std::function<QString(const QString& texto, bool& modificado)> PreguntarDescripcion;
  std::function<bool(DatosPatron& patron)> PreguntarCeldasPatron;
  // Slips after the commit (pro-forma and annulment), of the restaurant's
  // printing.
  std::function<void(qint32 idVenta)> ImprimirAnulacion;
  // The invoice routes (fiscal printer, report); the installed ones unless
  // replaced.
  std::shared_ptr<IRutasEmisionFactura> Rutas;

  // Beeps given so far (refused commands).
  int PitidosDados() const { return pitidos_; }

  // ---- controls
  // The ambient's button panel (its folder caption included); null when the
  // window has no database.
  PanelBotonesTouch* panel_ = nullptr;
  QWidget* pbBotonesProductos_ = nullptr;
  QLabel* lblCategoria_ = nullptr;
  QFrame* pbCodigo_ = nullptr;
  QLineEdit* cmbItem_ = nullptr;
  QPushButton* bBuscar_ = nullptr;
  QComboBox* cmbVendedor_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QFrame* pbRenglones_ = nullptr;
  QTableView* rpVenta_ = nullptr;
  ModeloLineasPos* modeloVenta_ = nullptr;
  QLineEdit* txtNombreCliente_ = nullptr;
  std::array<QPushButton*, 5> bCant_{};
  QPushButton* bRepetir_ = nullptr;
  QPushButton* bVarian_ = nullptr;
  QLabel* Label4_ = nullptr;
  QPushButton* bDescuento_ = nullptr;
  QPushButton* bCambiarPrecio_ = nullptr;
  QLabel* pbpbFoto_ = nullptr;
  QFrame* pbManejoRenglones_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  std::array<QFrame*, 2> pbBotones_{};
  std::array<QPushButton*, 2> bVenta_{};
  std::array<QPushButton*, 2> bDev_{};
  QPushButton* bCuenta_ = nullptr;
  QLabel* lblCuenta_ = nullptr;
  QLabel* lblTotal_ = nullptr;
  QFrame* pbRestaurant_ = nullptr;
  std::array<QPushButton*, kAcciones> bAccion_{};

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 public:
  void reject() override;

 private:
  void CrearControles();
  void ConectarComandos();
  void PrepararVenta();
  void NuevaVenta();
  void Disponer();
  void ActualizarRotuloPrecios();
  bool LlenarVendedores();
  void MostrarNombreCliente();
  bool AbrirVentaVentana(qint32 idVenta);
  // The paid sale a return starts from, by its invoice number; 0 for none.
  qint32 BuscarVentaDevolucion();
  // The window holds a sale being entered whose lines (new, or quitted
  // from a held sale) are not stored.
  bool VentaEnCursoSinGuardar() const;
  // The stored sale opened here charges other than it did when opened.
  bool ImportesCambiados() const;
  bool MostrarFichaCliente(QString& codigo, QString& sede);
  // The account's customer check before its save: 1 ok, 0 neither, -1
  // abandon.
  int DatosClienteCuentaOK();
  void ImprimirProforma();
  void MoverCuentaMesa();
  void AnularCuenta();
  void CambiarVendedorCuenta();
  void MoverRenglonCuenta();
  void CerrarCuentaCortesia();
  void AbonarCuenta();
  void RealizarDevolucion();
  void ListaClick();
  void EditarDescripcionRenglon();
  // The sale variants of a pressed button (the variant choice unless
  // replaced): false when the line must not be added.
  bool ElegirVariantesBoton(const SolicitudBoton& s, LineaVenta& linea);
  bool CeldasPatron(DatosPatron& patron);
  // The panel follows the account's ambient, table and the window's modes.
  void PrepararPanel();
  void ActualizarPrefijoMesa();
  // The stamp of the held sale's row, as loaded (or as it is now).
  qint64 SelloVenta();
  ResultadoAbrirFicha AbrirFicha(const ArgumentosAbrirFicha& a);
  int Avisar(const QString& texto, int estilo, const QString& titulo = {});
  bool Permiso(qint32 permiso, bool autorizar = false, bool negado = false, QString* autorizadoPor = nullptr);
  clsDB* BaseDatos() const;
  void Pitar();

  std::shared_ptr<EntornoPos01> entorno_;
  clsDB* db_ = nullptr;
  bool cargado_ = false;
  int pitidos_ = 0;
  qint32 cantidadPendiente_ = 0;
  int botonPendiente_ = -1;

  std::unique_ptr<clsRegistroVenta> mVenta;
  PagosVenta mPagos;
  LineaVenta mLineaNueva;
  const LineaVenta mLineaVacia;
  // The stock check of a line as it is added, as at the keyboard till.
  ExistenciaEntradaVenta existenciaEntrada_;
  bool mAgruparRenglon = false;
  bool repintarConSeleccion_ = false;
  qint32 celdaPatronCodigo_ = 0;

  // Start-up state.
  bool mostrarCodigo_ = false;
  bool permitirPrecioManual_ = false;
  bool permitirOtroPrecio_ = false;
  bool preguntarImprimir_ = false;
  bool noEmitirConComa_ = false;
  DisposicionPos03::Medidas medidas_;
  int franja_ = 0;

  // Account state.
  bool modoCuenta_ = false;
  qint32 tipoOperacionCuenta_ = 0;
  QString ambienteCuenta_ = QStringLiteral("DEF");
  QString mesaCuenta_;
  // What the stored sale opened here charged when it was opened (sale id
  // and its amounts): a save stores any change to them.
  qint32 idImportesGuardados_ = 0;
  QString importesGuardados_;
  // The account's ambient as its people call it, for the header.
  QString nombreAmbiente_;
  qint32 tipoAmbiente_ = 0;
  // The kitchen area of the ambient for items typed or found by search,
  // and for panel buttons without areas of their own; empty: none.
  QString comanderaBusqueda_;
  bool permisoValidar_ = true;
  bool permisoMoverCuenta_ = false;
  bool permisoProforma_ = false;
  bool permisoMoverRenglonCuenta_ = false;
  bool permisoServicioFinanciado_ = false;
  bool requiereDatosCliente_ = false;
  bool requiereSedeCliente_ = false;
  bool permitirCortesia_ = false;
  bool solicitarNombreCliente_ = false;
  // The ambient's service charge (a fraction; 0 for none), kept on the
  // account's lines while it is entered so the total on screen is the one
  // the pro-forma and the payment ask; a failed refresh is told once.
  Monto porcentajeServicio_;
  bool servicioFallido_ = false;
  bool refrescandoServicio_ = false;
  void ActualizarServicioCuenta();
  bool modoCambioMercancia_ = false;
  bool cerrarDespuesDeVender_ = false;
  bool ocultarAlCerrar_ = false;
  bool hayAcciones_ = false;
  // The customer's name asked before the account's or the sale's save,
  // outside any transaction; PrepararDatosVenta only copies it.
  std::optional<QString> nombrePedido_;
  // What the document's last callback asked for after a stored sale; done
  // once the validation returned (the document must not be cleared or
  // released while it runs).
  enum class DespuesDeVender { Nada, NuevaVenta, Cerrar };
  DespuesDeVender despuesDeVender_ = DespuesDeVender::Nada;
  bool validando_ = false;
  // Hands the sale to the document's validation and then runs what it
  // asked for.
  void ValidarDocumento(bool preguntar, bool soloEfectivo, bool comanda);

  // Customer state.
  QString sedeClienteElegida_;
  // The patient new service lines and the header start with (an attention's).
  QString pacientePrecargar_;
  bool clienteFijadoPorAtencion_ = false;

  // Web shop and preview.
  bool modoVWEB_ = false;
  bool vistaPrevia_ = false;
  QString puntoVistaPrevia_;
  QStringList listasPunto_;
  bool vistaPreviaOfrecida_ = false;
  QString listaPreferidaPunto_;
};
