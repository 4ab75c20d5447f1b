#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>
#include <optional>

#include "ServiciosFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "ordenes/BuscadorServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/basServicios.h"
#include "ordenes/typeDatosServicio.h"
#include "ordenes/typePermisosServicio.h"
#include "renglones/typeLineaServicio.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTreeView;
class clsDB;
class clsRenglonServicio;
class EntornoClinicaServicios;
class ModeloInsumosServicio;

// The simplified service order window (card 63 when the workstation asks
// for it): a customer, optionally one of the customer's patients, a
// description, the service lines with their supplies and instalments, and
// the buttons that pay, cover or undo instalments. Counter work: no tabs,
// only service lines. The touch point of sale and the service history open
// it to start an order or to settle one instalment, then read back the
// order, its invoice and what was paid.
//
// An order is adopted only once its header and all its lines have been
// read: a failed read leaves the order shown before as it was.
class frmServicioLite : public FichaRegistro, public IVentanaServicio {
  Q_OBJECT

 public:
  static constexpr qint32 kPermisoVentana = 26086;
  static constexpr qint32 kFichaServicio = 63;
  // Search kinds of this window (the menu items' indices) and the keys.
  static constexpr qint32 kTodos = 10, kInsumosPorDefinir = 12, kPorCliente = 13, kPorAbrir = 15, kPorCerrar = 16,
                          kCerradosPorFacturar = 18, kFacturados = 19, kFinanciadosCliente = 21,
                          kFinanciadosPreset = 22;
  static constexpr qint32 kAnterior = -10, kSiguiente = -11, kDirecto = -1;
  // Selectors of DobleClaveLV.
  static constexpr qint32 kListaInsumos = 3, kListaFinanciamiento = 4;

  // entorno: the prompts and the installation's answers (null: the
  // program's own dialogs over this window).
  explicit frmServicioLite(clsDB& db, std::shared_ptr<EntornoClinicaServicios> entorno = nullptr,
                           QWidget* parent = nullptr);
  ~frmServicioLite() override;

  // --- Card contract.
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override { bValidar_Click(); }
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return statusBar_; }
  std::optional<QString> vNombreTabla() const override { return QString(); }
  std::optional<QString> vNombreCC() const override { return QString(); }
  // A header (customer, patient and order: 0 lists the financed orders of
  // the customer and patient), or the customer code of a new order.
  bool local_InfoAdicional(const QVariant& valor) override;
  // An order number to open, or the patient of a new order.
  bool local_InfoAdicional_02(const QVariant& valor) override;

  // --- Order-window contract.
  qint32 NumeroCC() const override { return numero_; }
  qint32 CodigoCC() const { return numero_; }
  using FichaRegistro::Agregar;
  bool Agregar() const override { return FichaRegistro::Agregar(); }
  typeDatosServicio DatosServicio() const override { return datos_; }
  const typePermisosServicio& P() const override { return permisos_; }
  bool ReAbrir(bool Tocar = false) override;
  QString Caption() const override;
  void LimpiarVentana() override;
  QString CodigoCliente() const override;
  void CodigoCliente(const QString& codigo) override;
  void AbrirCliente() override { bAbrirCliente_Click(); }
  bool ServicioFacturado() const override { return servicioFacturado_; }
  using FichaRegistro::CerrarAlGuardar;
  bool CerrarAlGuardar() const override { return FichaRegistro::CerrarAlGuardar(); }
  qint32 FichaFacturacionDestino() const override;
  void FocoCerrar() override;
  // The selected instalment (the shared operations' selector).
  bool DobleClaveLV(qint32& Renglon, qint32& SubRenglon) override {
    return DobleClaveLV(Renglon, SubRenglon, kListaFinanciamiento);
  }
  bool DobleClaveLV(qint32& Renglon, qint32& SubRenglon, qint32 Lista) const;
  void RepintarLV(qint32 Tipo = 0, bool Todos = true) override;
  void SeleccionarFilaFinanciamiento(const QString& clave) override;
  void UltimoRenglonProcesadoPorPago(const typeLineaServicio& linea) override { ultimoRenglon_ = linea; }
  void UltimoIndiceGiroProcesadoPorPago(qint32 indice) override { ultimoIndice_ = indice; }
  const typeLineaServicio& UltimoRenglonProcesadoPorPago() const { return ultimoRenglon_; }
  qint32 UltimoIndiceGiroProcesadoPorPago() const { return ultimoIndice_; }
  void Ocultar() override;
  void AbrirFicha(const ArgumentosAbrirFicha& a) override;
  bool AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, qint32 renglon, qint32 cuota,
                               const typeCuotaServicio& datos) override;
  QWidget* VentanaDueno() const override { return const_cast<frmServicioLite*>(this); }

  // --- Opening and finding orders.
  // kind and order number (-1: search); true when an order was loaded.
  bool AbrirServicio(qint32 Tipo, qint32 Numero = -1);
  // The preset openers' header: idServicio 0 lists the financed orders of
  // its customer and patient, otherwise that order opens.
  bool AbrirPreset(const typeDatosServicio& preset);
  // The patient a new order started through the code box takes.
  void PacienteNuevo(const QString& idPaciente) { pacienteNuevo_ = idPaciente; }
  // The staff member a line added here is proposed for (the specialist
  // attending the visit); empty: the item's own.
  void ServidorPredeterminado(const QString& idPersonal) { servidorPredeterminado_ = idPersonal; }
  QString ServidorPredeterminado() const { return servidorPredeterminado_; }

  // --- Lines (service lines only).
  bool AgregarRenglonServicio();
  void cmdAgregarServicio_Click();
  void cmdModificarServicio_Click();
  void cmdQuitarServicio_Click();
  void pbServidores_Click();
  void bEditarInsumos_Click();
  void AjustarPrecioRenglon();
  bool PermisoTipoRenglon(qint32 Tipo, bool Quitar) const;
  bool PuedeModificarTipo(qint32 Tipo) const;

  // --- Whole-order actions.
  void bValidar_Click();
  void mnuAccionesEmitirM_Click(int Entrada);
  void mnuServicioAbiertoM_Click(int Entrada);
  void mnuServicioCerradoM_Click(int Entrada);
  void mnuEliminarServicio_Click();
  void bPagarCuota_Click();
  void bAplicarCoberturaCuota_Click();
  void bDeshacerPago_Click();
  void bEstadoDeCuenta_Click();
  void AccionCuotaSeleccionada();
  void bFacturar_Click();
  // botonActivo: the close button itself has the focus (a click), as
  // opposed to its access key or Escape.
  void bCerrar_Click(bool botonActivo);
  void bRevisar_Click();
  void bAbrirCliente_Click();
  void VentanaPacientes();
  void chkPaciente_Click();
  void ActualizarDatosServicioFacturado();
  void PintarListaServicios();

  // --- Seams. Each defaults to the program's own window.
  // The order picked for a search kind; 0 when none.
  std::function<qint32(BusquedaServicio, ContextoBusquedaServicio&)> elegirOrden;
  // The service line picked; 0 when none.
  std::function<qint32()> elegirRenglon;
  // Opens a card (account statement, sale, customers) over this window.
  std::function<bool(const PeticionFicha&, QString* devuelta)> abrirFicha;
  // The patient dialog for the customer (name: preset of an empty list);
  // true with the code typed when accepted.
  std::function<bool(const QString& idCliente, const QString& nombre, QString& idPaciente)> ventanaPaciente;
  // A printed sheet (report number, title, the order as its first key).
  std::function<void(qint32 reporte, const QString& titulo, const QString& clave)> imprimir;

  // --- Controls, for the callers that drive the window.
  QLabel* lblCodigo() const { return lblCodigo_; }
  QPushButton* bAbrirCliente() const { return bAbrirCliente_; }
  QLabel* txtNombreCliente() const { return txtNombreCliente_; }
  QLabel* lblNumeroServicio() const { return lblNumeroServicio_; }
  QLabel* lblHistoria() const { return lblHistoria_; }
  QCheckBox* chkPaciente() const { return chkPaciente_; }
  QComboBox* cmbPaciente() const { return cmbPaciente_; }
  QPushButton* bAbrirPaciente() const { return bAbrirPaciente_; }
  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QLabel* Label2() const { return label2_; }
  QListWidget* liServiciosOrden() const { return liServicios_; }
  QPushButton* cmdAgregarServicio() const { return cmdAgregar_; }
  QPushButton* cmdModificarServicio() const { return cmdModificar_; }
  QPushButton* cmdQuitarServicio() const { return cmdQuitar_; }
  QPushButton* pbServidores() const { return pbServidores_; }
  QTreeView* lvInsumos() const { return lvInsumos_; }
  QPushButton* bEditarInsumos() const { return bEditarInsumos_; }
  QLabel* Label9() const { return label9_; }
  QTreeView* lvFinanciamiento() const { return lvFinanciamiento_; }
  QLabel* lblSaldoVencidoCxC(int i) const { return i >= 0 && i < 5 ? lblSaldo_[i] : nullptr; }
  QFrame* pBotoneraRenglon() const { return pBotonera_; }
  QPushButton* bEstadoDeCuenta() const { return bEstadoDeCuenta_; }
  QPushButton* bPagarCuota() const { return bPagarCuota_; }
  QPushButton* bDeshacerPago() const { return bDeshacerPago_; }
  QPushButton* bAplicarCoberturaCuota() const { return bAplicarCobertura_; }
  QLabel* lbidVenta() const { return lbidVenta_; }
  QCheckBox* chkAbierto() const { return chkAbierto_; }
  QCheckBox* chkCerrado() const { return chkCerrado_; }
  QFrame* pbPanelEstado() const { return pbPanelEstado_; }
  QPushButton* bFacturar() const { return bFacturar_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bRevisar() const { return bRevisar_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QMenu* mnuAcciones() const { return mnuAcciones_; }
  QMenu* mnuRevisar() const { return mnuRevisar_; }
  clsRenglonServicio& Renglones() { return *renglones_; }

  static QString TextoAbandonar();
  static QString TextoSinPermisoRevisar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void conectar();
  void construirMenus();
  // Loads order n with its lines; the window takes it only whole.
  bool cargar(qint32 n, qint32 tipo);
  bool abrirSinRestriccion(qint32 n);
  // Takes a new line collection (the models are rebuilt over it).
  void adoptarRenglones(std::unique_ptr<clsRenglonServicio> nuevos);
  void LlenarPacientesCliente();
  void HabilitarPaciente(bool e);
  void seleccionarPaciente(const QString& codigo);
  void MostrarNombreCliente();
  void PintarTotalesFinanciamiento();
  // Asks before a new order with lines is dropped; true to go on.
  bool abandonarNuevo();
  // The line the user picks, 0 when none.
  qint32 elegirLinea();
  // After a line change: the window takes the stamp the lines' own
  // transaction left, so that its next check is against that.
  void adoptarSelloRenglones();
  void RefrescarTrasCambioRenglon(bool recargar);
  // The window's own event record (stamp check first).
  bool registrarEvento(const QString& texto, qint32 tipo);
  bool abrirComunLinea();
  void llenarDatosServicio();
  void avisar(const QString& texto);
  QString producto() const;

  clsDB& db_;
  std::shared_ptr<EntornoClinicaServicios> entorno_;
  std::unique_ptr<basServicios> ops_;
  std::unique_ptr<clsRenglonServicio> renglones_;
  ModeloInsumosServicio* modeloInsumos_ = nullptr;
  ModeloInsumosServicio* modeloCuotas_ = nullptr;
  typePermisosServicio permisos_;
  typeDatosServicio datos_;
  typeDatosServicio preset_;
  QString pacienteNuevo_;
  QString servidorPredeterminado_;
  qint32 numero_ = 0;
  bool servicioFacturado_ = false;
  // The first line editor of a new order was cancelled at the code box.
  bool primeraLineaCancelada_ = false;
  qint32 modoFichaCliente_ = 0;
  qint32 fichaFacturacion_ = 32;
  QString actor_;
  qint32 ultimoIndice_ = -1;
  typeLineaServicio ultimoRenglon_;

  QComboBox* cmbCodigo_ = nullptr;
  QLabel* lblCodigo_ = nullptr;
  QPushButton* bAbrirCliente_ = nullptr;
  QLabel* txtNombreCliente_ = nullptr;
  QLabel* lblNumeroServicio_ = nullptr;
  QLabel* lblEtqHistoria_ = nullptr;
  QLabel* lblHistoria_ = nullptr;
  QCheckBox* chkPaciente_ = nullptr;
  QComboBox* cmbPaciente_ = nullptr;
  QPushButton* bAbrirPaciente_ = nullptr;
  QLineEdit* txtDescripcion_ = nullptr;
  QLabel* label2_ = nullptr;
  QListWidget* liServicios_ = nullptr;
  QPushButton* cmdAgregar_ = nullptr;
  QPushButton* cmdModificar_ = nullptr;
  QPushButton* cmdQuitar_ = nullptr;
  QPushButton* pbServidores_ = nullptr;
  QTreeView* lvInsumos_ = nullptr;
  QPushButton* bEditarInsumos_ = nullptr;
  QLabel* label9_ = nullptr;
  QTreeView* lvFinanciamiento_ = nullptr;
  QLabel* lblSaldo_[5] = {};
  QFrame* pBotonera_ = nullptr;
  QPushButton* bEstadoDeCuenta_ = nullptr;
  QPushButton* bPagarCuota_ = nullptr;
  QPushButton* bDeshacerPago_ = nullptr;
  QPushButton* bAplicarCobertura_ = nullptr;
  QLabel* lbidVenta_ = nullptr;
  QFrame* pbPanelEstado_ = nullptr;
  QCheckBox* chkAbierto_ = nullptr;
  QCheckBox* chkCerrado_ = nullptr;
  QPushButton* bFacturar_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bRevisar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QFrame* pb_[2] = {};
  QStatusBar* statusBar_ = nullptr;
  QMenu* mnuAcciones_ = nullptr;
  QMenu* mnuRevisar_ = nullptr;
};
