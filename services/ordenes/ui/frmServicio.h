#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "fichas/ui/FichaRegistro.h"
#include "ordenes/BuscadorServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/typeDatosServicio.h"
#include "ordenes/typePermisosServicio.h"
#include "renglones/typeLineaServicio.h"

class CambiosFicha;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimeEdit;
class QTreeView;
class QTreeWidget;
class clsDB;
class clsEstacionDeTrabajo;
class clsRenglonServicio;
class basServicios;
class EntornoClinicaServicios;
class ModeloInsumosServicio;
class ModeloRenglonesServicio;

// Card 63, the full service order window: a customer's order with its
// lines on tabs (services, elements to occupy, articles sold, supplies,
// instalments, events). A new order lives in memory until it is saved;
// a saved one is changed field by field and line by line, each change
// written at once under the order's stamp, so that of two stations acting
// on one order only one writes.
class frmServicio : public FichaRegistro, public IVentanaServicio {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 63;
  // The window's caption text, right and layout key.
  static constexpr qint32 kPermiso = 26086;
  static constexpr qint32 kPermisoCambiarServidores = 434;

  // The tabs; each line tab's index is its line type.
  enum Pestana : qint32 {
    kServicio = 0,
    kElementos = 1,
    kVenta = 2,
    kInsumos = 3,
    kFinanciamiento = 4,
    kEventos = 5,
  };

  // The workstation's settings the window reads.
  struct Ajustes {
    bool FichaClienteCorta = false;       // FichaClienteServ = 1
    bool FacturarEnTouch = false;         // FichaFacturaServ = 1
    bool SeccionElementosOcupar = false;  // SrvSeccionElementosOcupar
    bool SeccionElementosVenta = false;   // SrvSeccionElementosVenta
    bool AgendaManual = false;            // ServicioAgendaManual
    bool ActivarCorrelativos = false;     // SrvActivarCorrelativos
    bool ActivarGarantia = false;         // SrvActivarGarantia
    bool AplicaActor = false;             // SrvAplicaActor
    bool EmitirReciboDespuesDeValidar = false;
    bool AbonarDespuesDeValidar = false;
    bool ObligarPacienteAlImprimirNota = false;
    QString MascaraDescripcion;           // ServicioMascaraDescripcion
    QString Actor = QStringLiteral("Paciente:");
    qint32 TipoActor = 0;                 // SrvTipoActorServicio: 0 person, 1 device, 2 vehicle

    static Ajustes DeEstacion(const clsEstacionDeTrabajo* estacion);
  };
  // The caption of the order's description box for the kind of party the
  // services are for: a fault only for a device or a vehicle.
  static QString RotuloDescripcion(const Ajustes& a);

  // The order finder: the order picked for a search, 0 for none. The
  // window's default asks the program's finder.
  using Buscador = std::function<qint32(BusquedaServicio, ContextoBusquedaServicio&)>;

  // entorno: the prompts and answers of the installation (null: the
  // program's own dialogs over this window).
  frmServicio(clsDB& db, std::shared_ptr<EntornoClinicaServicios> entorno, const Ajustes& ajustes,
              QWidget* parent = nullptr);
  ~frmServicio() override;

  // --- The record-card contract.
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override { bValidar_Click(); }
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreTabla() const override { return QString(); }
  std::optional<QString> vNombreCC() const override { return QString(); }
  bool local_InfoAdicional(const QVariant& valor) override;
  bool local_InfoAdicional_02(const QVariant& valor) override;

  // --- The order-window contract.
  qint32 NumeroCC() const override { return numeroCC_; }
  bool Agregar() const override { return FichaRegistro::Agregar(); }
  void Agregar(bool v);
  typeDatosServicio DatosServicio() const override { return datos_; }
  const typePermisosServicio& P() const override { return p_; }
  bool ReAbrir(bool Tocar = false) override;
  QString Caption() const override { return windowTitle(); }
  void LimpiarVentana() override;
  void PintarLVEventos() override;
  QString CodigoCliente() const override;
  void CodigoCliente(const QString& codigo) override;
  void AbrirCliente() override { bAbrirCliente_Click(); }
  bool ServicioFacturado() const override { return servicioFacturado_; }
  bool CerrarAlGuardar() const override { return FichaRegistro::CerrarAlGuardar(); }
  // The sale window the workstation prefers, or the other one when that
  // one cannot be opened; 0 when neither can.
  qint32 FichaFacturacionDestino() const override;
  void FocoCerrar() override;
  bool DobleClaveLV(qint32& Renglon, qint32& SubRenglon) override;
  void RepintarLV(qint32 Tipo, bool Todos = false) override;
  void SeleccionarFilaFinanciamiento(const QString& clave) override;
  void UltimoRenglonProcesadoPorPago(const typeLineaServicio& linea) override { ultimoRenglonPago_ = linea; }
  void UltimoIndiceGiroProcesadoPorPago(qint32 indice) override { ultimoIndiceGiro_ = indice; }
  void Ocultar() override { hide(); }
  void AbrirFicha(const ArgumentosAbrirFicha& a) override;
  bool AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, qint32 renglon, qint32 cuota,
                               const typeCuotaServicio& datos) override;
  QWidget* VentanaDueno() const override { return const_cast<frmServicio*>(this); }

  // --- State.
  qint32 CodigoCC() const { return numeroCC_; }
  const typeLineaServicio& UltimoRenglonProcesadoPorPago() const { return ultimoRenglonPago_; }
  qint32 UltimoIndiceGiroProcesadoPorPago() const { return ultimoIndiceGiro_; }
  bool PermisoCambiarServidores() const { return permisoCambiarServidores_; }
  bool PermitirBusqueda() const { return permitirBusqueda_; }
  void PermitirBusqueda(bool v);
  const QString& ItemPendiente() const { return itemPendiente_; }
  const typeDatosServicio& DatosServicioPrecargado() const { return precargado_; }
  clsRenglonServicio& Renglones() { return *renglones_; }
  const Ajustes& AjustesVentana() const { return ajustes_; }
  // The finder's pick (tests give their own).
  void EstablecerBuscador(Buscador b) { buscador_ = std::move(b); }

  // --- Finding and loading.
  // Opens order NumeroServicio (-1: the order the search of TipoBusqueda
  // picks). True only when the order was loaded whole, header and lines;
  // anything less leaves the window as it was.
  bool AbrirServicio(qint32 TipoBusqueda, qint32 NumeroServicio);

  // --- The line tabs.
  qint32 TipoRenglonActual() const;
  qint32 RenglonSeleccionado(bool ConAviso);
  qint32 RenglonServicioSeleccionado();
  bool PermisoTipoRenglon(qint32 Tipo, bool Quitar) const;
  bool PuedeModificarTipo(qint32 Tipo) const;
  void ModificarRenglon(bool Quitar);
  void bAgregarRenglon_Click();
  void bDisp_Click();
  void bAgregarAnotacion_Click();
  void bPagarCuota_Click();
  void bEstadoDeCuenta_Click();
  void lvServicio_ItemClick();
  // Keys of the list rows: "_n" gives line n, anything else 0; "_n_m"
  // gives line n and instalment (or supply) m.
  static qint32 IndiceDeClave(const QString& clave);
  static bool DobleClave(const QString& clave, qint32& Renglon, qint32& SubRenglon);
  // The line rights of a record: row 0 for a new order, else 2 to change or
  // remove and 1 to add; none for a type outside 0..3.
  static bool PermisoTipoRenglon(const typePermisosServicio& p, bool nueva, qint32 Tipo, bool Quitar);
  // The type's name in event texts.
  static QString NombreTipoRenglon(qint32 Tipo);

  // --- Panels and side fields.
  void MostrarBotoneraRenglon();
  void MostrarPestanasRenglones();
  void RefrescarTrasCambioRenglon();
  void PintarTotalesFinanciamiento();
  void LlenarPacientesCliente();
  void HabilitarPaciente(bool e);
  void VentanaPacientes();
  void MostrarCamposPaciente(bool s);
  void MostrarCamposVisita(qint32 indice);
  void MostrarAnotaciones(bool s);

  // --- Saving, closing, printing.
  void bValidar_Click();
  void bCerrar_Click();
  void bRevisar_Click();
  void bGuardarDescripcion_Click();
  void bGuardarObservaciones_Click();
  void bGuardarDomicilio_Click();
  void bGuardarGarantia_Click();
  void bFacturar_Click();
  void bAbrirCliente_Click();
  void bAbrirPaciente_Click();
  void mnuAccionesEmitirM_Click(qint32 Index);
  // The header of the new order as the window shows it.
  typeDatosServicio LlenarEncabezado();

  // --- Order actions.
  void mnuEliminarServicio_Click();
  void MarcarServicio(qint32 Marca, bool Valor);
  void CambiarServidores();
  void AjustarPrecioRenglon();
  void AccionCuotaSeleccionada();
  void ClonarServicio();
  bool PedirCondicionesServicio();

  // --- The controls, for the tests and the layout.
  QLabel* lblNumeroServicio() const { return lblNumeroServicio_; }
  QLabel* lblDescripcion() const { return lbl_[0]; }
  QLabel* txtNombreCliente() const { return txtNombreCliente_; }
  QLabel* txtTelefonosCliente() const { return txtTelefonosCliente_; }
  QLabel* lblFechaRecepcion() const { return lblFechaRecepcion_; }
  QLabel* lblCorrelativoServicio() const { return lblCorrelativoServicio_; }
  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QPlainTextEdit* txtObservaciones() const { return txtObservaciones_; }
  QComboBox* cmbVendedor() const { return cmbVendedor_; }
  QLineEdit* txtEstadoServicio() const { return txtEstadoServicio_; }
  QCheckBox* chkPaciente() const { return chkPaciente_; }
  QComboBox* cmbPaciente() const { return cmbPaciente_; }
  QCheckBox* chkGarantia() const { return chkGarantia_; }
  QLineEdit* txtPorGarantia() const { return txtPorGarantia_; }
  QComboBox* cmbDomicilio() const { return cmbDomicilio_; }
  QDateEdit* dtFechaVisita() const { return dtFechaVisita_; }
  QTimeEdit* dtHoraVisita() const { return dtHoraVisita_; }
  QCheckBox* chkAgenda(int i) const { return chkAgenda_[i]; }
  QDateEdit* dtAgenda(int i) const { return dtAgenda_[i]; }
  QCheckBox* chkAbierto() const { return chkAbierto_; }
  QCheckBox* chkCerrado() const { return chkCerrado_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QPushButton* bRevisar() const { return bRevisar_; }
  QPushButton* bAbrirCliente() const { return bAbrirCliente_; }
  QPushButton* bBuscar(int i) const { return bBuscar_[i]; }
  QFrame* pbAbrir() const { return pbAbrir_; }
  QFrame* pBotoneraRenglon(int i) const { return pBotonera_[i]; }
  QTabWidget* TabServicio2() const { return tab_; }
  QTreeView* lvServicio() const { return lvServicio_; }
  QTreeView* lvElementos() const { return lvElementos_; }
  QTreeView* lvVenta() const { return lvVenta_; }
  QTreeView* lvInsumos() const { return lvInsumos_; }
  QTreeView* lvFinanciamiento() const { return lvFinanciamiento_; }
  QTreeWidget* lvEventosServicios() const { return lvEventos_; }
  QLabel* txtTotalServicio() const { return txtTotalServicio_; }
  QLabel* lblTotalVenta() const { return lblTotalVenta_; }
  QLabel* txtTotalGeneral(int i) const { return txtTotalGeneral_[i]; }
  QLabel* lblSaldoVencidoCxC(int i) const { return lblSaldo_[i]; }
  QLabel* lblTotalInsumos() const { return lblTotalInsumos_; }
  QPlainTextEdit* txtDetallesServicio() const { return txtDetallesServicio_; }
  QMenu* mnuAcciones() const { return mnuAcciones_; }
  QMenu* mnuRevisar() const { return mnuRevisar_; }
  QMenu* mnuRenglonServicio() const { return mnuRenglonServicio_; }
  bool PestanaVisible(qint32 i) const;
  // Selects a tab as the user does.
  void SeleccionarPestana(qint32 i);
  // Selects a row of a line list (first row 0) as the user does.
  void SeleccionarFila(QTreeView* lista, int fila);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void construir();
  void construirMenus();
  void enlazarModelos();
  void ponerPestanaVisible(qint32 i, bool visible);
  void pestanaCambiada();
  // Loading order n: everything read into temporaries first, adopted whole.
  bool cargar(qint32 n, qint32 TipoBusqueda);
  void mostrarContacto();
  void chkPaciente_Click();
  void chkGarantia_Click();
  void chkAgenda_Click(int i);
  void txtDescripcion_GotFocus();
  // True once the new order is stored.
  bool guardarNuevo();
  // A new order the user has started and not stored: its lines, or what
  // was typed into its fields since it was started.
  bool HayOrdenSinGuardar() const;
  void terminarDespuesDeGuardar();
  void validarCodigoEnter();
  // The finder's kinds as the window's menus, buttons and keys give them.
  bool buscar(qint32 TipoBusqueda);
  qint32 renglonDeLista(QTreeView* lista) const;
  QTreeView* listaDePestana(qint32 i) const;
  QString producto() const;
  void avisar(const QString& texto, int estilo) const;
  basServicios operaciones();
  void imprimir(qint16 reporte, const QString& titulo);
  void registrarEvento(const QString& texto, qint32 tipo);

  clsDB& db_;
  std::shared_ptr<EntornoClinicaServicios> entorno_;
  Ajustes ajustes_;
  typePermisosServicio p_;
  typeDatosServicio datos_;
  typeDatosServicio precargado_;
  typeLineaServicio ultimoRenglonPago_;
  std::unique_ptr<clsRenglonServicio> renglones_;
  CambiosFicha* cambios_ = nullptr;
  Buscador buscador_;
  qint32 numeroCC_ = 0;
  qint32 ultimoIndiceGiro_ = -1;
  bool servicioFacturado_ = false;
  bool permisoCambiarServidores_ = false;
  bool permitirBusqueda_ = true;
  QString itemPendiente_;
  bool itemPendienteEsElemento_ = false;
  bool validando_ = false;
  bool unicaPorAbridor_ = false;

  QStatusBar* barra_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QLabel* lblCodigo_ = nullptr;
  QLabel* txtNombreCliente_ = nullptr;
  QLabel* txtTelefonosCliente_ = nullptr;
  QPushButton* bAbrirCliente_ = nullptr;
  QFrame* pbAbrir_ = nullptr;
  QPushButton* bBuscar_[3] = {};
  QFrame* pCampos_ = nullptr;
  QLabel* lblNumeroServicio_ = nullptr;
  QLabel* lblCorrelativoServicio_ = nullptr;
  QLabel* lblFechaRecepcion_ = nullptr;
  QLabel* lbl_[5] = {};
  QLabel* lbl12_ = nullptr;
  QPlainTextEdit* txtObservaciones_ = nullptr;
  QPushButton* bGuardarObservaciones_ = nullptr;
  QComboBox* cmbVendedor_ = nullptr;
  QLabel* lbEstadoServicio_ = nullptr;
  QLineEdit* txtEstadoServicio_ = nullptr;
  QPushButton* bCambiarEstado_ = nullptr;
  QFrame* pCamposPaciente_ = nullptr;
  QCheckBox* chkPaciente_ = nullptr;
  QComboBox* cmbPaciente_ = nullptr;
  QPushButton* bAbrirPaciente_ = nullptr;
  QLineEdit* txtDescripcion_ = nullptr;
  QPushButton* bGuardarDescripcion_ = nullptr;
  QFrame* pbCampoGarantia_ = nullptr;
  QCheckBox* chkGarantia_ = nullptr;
  QLineEdit* txtPorGarantia_ = nullptr;
  QPushButton* bGuardarGarantia_ = nullptr;
  QFrame* pbDomicilio_ = nullptr;
  QComboBox* cmbDomicilio_ = nullptr;
  QLabel* label18_ = nullptr;
  QDateEdit* dtFechaVisita_ = nullptr;
  QTimeEdit* dtHoraVisita_ = nullptr;
  QPushButton* bGuardarDomicilio_ = nullptr;
  QFrame* pbInicioFin_ = nullptr;
  QCheckBox* chkAgenda_[2] = {};
  QDateEdit* dtAgenda_[2] = {};
  QFrame* pbPanelEstado_ = nullptr;
  QCheckBox* chkAbierto_ = nullptr;
  QCheckBox* chkCerrado_ = nullptr;
  QPushButton* bRevisar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QTabWidget* tab_ = nullptr;
  QWidget* paginas_[6] = {};
  QTreeView* lvServicio_ = nullptr;
  QTreeView* lvElementos_ = nullptr;
  QTreeView* lvVenta_ = nullptr;
  QTreeView* lvInsumos_ = nullptr;
  QTreeView* lvFinanciamiento_ = nullptr;
  QTreeWidget* lvEventos_ = nullptr;
  QPlainTextEdit* txtDetallesServicio_ = nullptr;
  QPlainTextEdit* txtAnotacionesServicio_ = nullptr;
  QLabel* lAnotacionesServicio_ = nullptr;
  QPushButton* bAgregarAnotacion_ = nullptr;
  QLabel* txtTotalServicio_ = nullptr;
  QLabel* lblTotalVenta_ = nullptr;
  QLabel* txtTotalGeneral_[2] = {};
  QLabel* lblTotalInsumos_ = nullptr;
  QLabel* lblSaldo_[4] = {};
  QFrame* pBotonera_[2] = {};
  QPushButton* bEditarRenglon_ = nullptr;
  QPushButton* bAgregarRenglon_ = nullptr;
  QPushButton* bQuitarRenglon_ = nullptr;
  QPushButton* bFacturar_ = nullptr;
  QPushButton* bDisp_ = nullptr;
  QPushButton* bEstadoDeCuenta_ = nullptr;
  QPushButton* bPagarCuota_ = nullptr;
  QMenu* mnuAcciones_ = nullptr;
  QAction* mnuServicioClonar_ = nullptr;
  QMenu* mnuRevisar_ = nullptr;
  QMenu* mnuRenglonServicio_ = nullptr;
  QAction* mnuCambiarServidores_ = nullptr;
  ModeloRenglonesServicio* mServicio_ = nullptr;
  ModeloRenglonesServicio* mElementos_ = nullptr;
  ModeloRenglonesServicio* mVenta_ = nullptr;
  ModeloInsumosServicio* mInsumos_ = nullptr;
  ModeloInsumosServicio* mCuotas_ = nullptr;
};
