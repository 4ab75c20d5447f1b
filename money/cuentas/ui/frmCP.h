#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/EstadoCuenta.h"
#include "cuentas/PermisosCuenta.h"
#include "cuentas/typeRenglonCuenta.h"
#include "fichas/ui/FichaRegistro.h"

class ConsultasEstadoCuenta;
class IImpuesto;
class IOperacionesEstadoCuenta;
class IPreguntasEstadoCuenta;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsDB;
class clsRenglonCuenta;

// "Revisión de Cuentas" (card 34): one tab per account - customers,
// suppliers, staff - each showing the open movements of one party with
// their details, totals and ageing, and starting every operation on that
// account. The user's rights decide which tabs show and which operations
// start; they are checked by the statement's engine (EstadoCuenta).
// Closing it hides it; whoever opened it deletes it.
class frmCP : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 34;

  // Without a database the application's; without a session, questions,
  // operations or a rights check the running program's.
  explicit frmCP(clsDB* db = nullptr, std::optional<SesionCaja> sesion = std::nullopt,
                 std::shared_ptr<IPreguntasEstadoCuenta> preguntas = {},
                 std::shared_ptr<IOperacionesEstadoCuenta> operaciones = {},
                 PermisosCuenta::Verificador verificar = {}, IImpuesto* impuestos = nullptr,
                 QWidget* parent = nullptr);
  ~frmCP() override;

  // --- Record card.
  bool LlenarCodigo() override { return true; }
  // Loads the party `a.id` on the tab of the account asked for by
  // local_InfoAdicional; false when none was asked or its tab is hidden.
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Cuentas"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idCuenta"); }
  // "CXCOBRAR", "CXPAGAR" or "PERSONAL": the account to open on.
  bool local_InfoAdicional(const QVariant& valor) override;

  // --- Payments for another window, which opened this one unshown on the
  // party. False (and nothing done) when the movement is not open for the
  // party loaded, or the window may not be used.
  bool NuevoPagoCxP(qint32 idMovimientoCuenta);
  bool AutoRealizarPagoCxC(qint32 idMovimientoCuenta, bool enTransaccion);
  bool AutoRealizarPagoCxP(qint32 idMovimientoCuenta, bool enTransaccion);
  void PlanificacionCobranzasCxC(qint32 indice);

  // --- The tabs (1 customers, 2 suppliers, 3 staff).
  qint32 TabActual() const;
  void SeleccionarTab(qint32 clase);
  bool TabVisible(qint32 clase) const;
  bool CargarEstadoCuenta(qint32 clase, qint32 idMovimientoSeleccionar);
  // The line under an item of a tab's list becomes that tab's selected
  // movement (each tab keeps its own).
  void MostrarDetalleMovimiento(qint32 clase, qint32 linea, bool limpiar);
  const typeRenglonCuenta& MovimientoSeleccionado(qint32 clase) const;
  void NavegarActor(bool adelante);
  // The row menu a right click on that item opens, with its entries set
  // for the item; null when that list opens none there.
  QMenu* PrepararMenuFila(qint32 clase, QTreeWidgetItem* item);

  // --- Menu and button handlers (an entry's index as its menu numbers it).
  void bNuevoPago_Click(qint32 clase);
  void mnubOperacionesM_Click(qint32 clase, qint32 indice);
  void mnuEmitir_Click(qint32 clase, qint32 indice);
  void mnuFila_Click(qint32 clase, qint32 indice);
  void mnuDescuentoPrPCxC_Click();
  void lblDetallesCxCConcepto_DblClick();
  void lblLink_Click(qint32 clase);
  void bImprimirMovimiento_Click(qint32 clase);
  void bActualizar_Click(qint32 clase);
  void bCancelar_Click();

  // --- Controls, by account.
  QTabWidget* tabCuenta() const { return tabCuenta_; }
  QComboBox* cmbActor(qint32 clase) const;
  QLabel* txtNombre(qint32 clase) const;
  QLabel* lblUltimoPago(qint32 clase) const;
  QTreeWidget* lv(qint32 clase) const;
  QLabel* lblConcepto(qint32 clase) const;
  QPushButton* bImprimir(qint32 clase) const;
  // 0 advances, 1 withholdings, 2 debits, 3 credits, 4 balance.
  QLabel* lblResumen(qint32 clase, int indice) const;
  // 0 to 3 the party's ageing strip, 4 to 8 the frame of every party.
  QLabel* lblSaldoVencido(qint32 clase, int indice) const;
  QLabel* lblSaldosVencidos(qint32 clase) const;
  QWidget* fraVencimientos(qint32 clase) const;
  QWidget* botonera(qint32 clase) const;
  clsRenglonCuenta& Lista(qint32 clase) const;
  EstadoCuenta& Estado() const { return *estado_; }

 protected:
  void keyReleaseEvent(QKeyEvent* e) override;
  void reject() override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  struct Pestana;
  void construir();
  void construirPestana(qint32 clase);
  void construirMenus(qint32 clase);
  void CargarPermisosCuentas();
  void ActivarPestana();
  void MostrarEstadoCuenta(bool mostrar, qint32 clase);
  void LimpiarPestana();
  void ReiniciarActor();
  void ValidarActor(qint32 clase);
  void ActorRecibeFoco(qint32 clase);
  void ActorEnter(qint32 clase);
  void SeleccionarMovimiento(qint32 clase, qint32 idMovimiento, bool imprimirNota, bool abrirOrigen);
  void ActualizarResumen(qint32 clase, bool general, bool mostrar);
  void MostrarSaldosActor(qint32 clase, const QString& codigo);
  void MostrarTotalesSaldos(qint32 clase);
  static void MostrarMontoEtiqueta(QLabel* etiqueta, const Monto& monto);
  bool pagoInvisible(qint32 clase, qint32 idMovimientoCuenta, bool enTransaccion, bool absorber);
  void iniciarPago(qint32 clase, qint32 linea, bool enTransaccion, bool absorber, bool anulacion);
  qint32 lineaSeleccionada(qint32 clase) const;
  IOperacionesEstadoCuenta::Contexto contexto(qint32 clase) const;
  QString CodigoActor(qint32 clase) const;
  Pestana& p(qint32 clase) const;
  static qint32 FichaDeOrigen(const QString& origen);

  clsDB* db_;
  SesionCaja sesion_;
  std::unique_ptr<EstadoCuenta> estado_;
  std::unique_ptr<ConsultasEstadoCuenta> consultas_;
  std::array<std::unique_ptr<clsRenglonCuenta>, 3> listas_;
  std::array<typeRenglonCuenta, 3> seleccionado_;
  std::array<std::unique_ptr<Pestana>, 3> pestanas_;
  qint32 claseSolicitada_ = 0;
  bool inicializado_ = false;
  bool cargando_ = false;
  QTabWidget* tabCuenta_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
