#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "IServicioReportes.h"
#include "bancos/IConciliacionCuentaBanco.h"
#include "bancos/MovimientosBancoCuenta.h"
#include "caja/SesionCaja.h"
#include "fichas/ui/FichaRegistro.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsDB;

// "Movimientos Bancarios" (card 61): the movements of one company bank
// account that no monthly closing took yet, oldest first with the running
// balance, the opening balance and the period's figures; incomes and
// expenses recorded through the bank movement builder, deleting what this
// window recorded, reconciling by the row's check box, closing the month,
// and printing the cheque voucher and the account statement. Closing it
// hides it; whoever opened it deletes it.
class frmMovimientoBancos : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 61;

  // The pick-one list over a query (key, text), preselecting a key; false
  // when nothing was chosen.
  using ElegirDeLista =
      std::function<bool(const QString& sql, QString& clave, const QString& prompt, const QString& preseleccion)>;
  // The choice among options (1 based, 0 none), preselecting one.
  using PromptOpciones = std::function<qint32(const QString& titulo, const QStringList& opciones, qint32 preseleccion)>;

  // Without a database the application's; without a session, rights check,
  // builder, closings or reports the running program's.
  explicit frmMovimientoBancos(clsDB* db = nullptr, std::optional<SesionCaja> sesion = std::nullopt,
                               MovimientosBancoCuenta::Verificador verificar = {},
                               std::shared_ptr<INuevoMovimientoBancoCuenta> nuevo = {},
                               std::shared_ptr<IConciliacionCuentaBanco> conciliacion = {},
                               std::shared_ptr<IServicioReportes> reportes = {}, QWidget* parent = nullptr);
  ~frmMovimientoBancos() override;

  void EstablecerElegirDeLista(ElegirDeLista e) { elegir_ = std::move(e); }
  void EstablecerPromptOpciones(PromptOpciones p) { opciones_ = std::move(p); }

  // --- Record card.
  // The company's active accounts into cmbCuenta; false when there is none.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }
  std::optional<QString> vNombreTabla() const override { return QString(); }
  std::optional<QString> vNombreCC() const override { return QString(); }

  // --- Own operations.
  void CargarMovimientos(const QString& idCB, const QString& seleccionar = {});
  void NuevoMovimiento(qint32 direccion);
  QString ElegirOperacion(qint32 direccion);
  qint32 MovimientoSeleccionado(bool avisar);
  void ImprimirComprobanteCheque(qint32 idMovimiento);
  // ambito 0 this open period, 1 a previous closing, -1 the newest closing
  // without asking.
  // `operacion`: a bank operation code that limits the statement to its
  // movements ("CHQ" the cheques), or empty for every movement.
  void ImprimirEstadoCuenta(qint32& ambito, const QString& operacion, const QString& titulo);

  // --- Handlers.
  void bEliminar_Click();
  void bCierre_Click();
  void bEmitir_Click();
  void mnuCheque_Click();
  void mnuReporte_Click();
  void mnuReporteC_Click();
  void lvMovBancos_ItemCheck(QTreeWidgetItem* item);

  // --- Controls.
  QComboBox* cmbCuenta() const { return cmbCuenta_; }
  QLabel* lblSI() const { return lblSI_; }
  QTreeWidget* lvMovBancos() const { return lv_; }
  QLabel* lSF(int i) const { return lSF_.at(static_cast<size_t>(i)); }
  QLabel* lblSF(int i) const { return lblSF_.at(static_cast<size_t>(i)); }
  QGroupBox* Frame1() const { return frame1_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bCierre() const { return bCierre_; }
  QPushButton* bRefrescar() const { return bRefrescar_; }
  QPushButton* bEliminar() const { return bEliminar_; }
  // 1 "&Ingreso", 2 "&Egreso".
  QPushButton* bOperacion(int indice) const { return indice == 1 ? bIngreso_ : bEgreso_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QMenu* mnuEmitir() const { return mnuEmitir_; }
  QAction* mnuCheque() const { return mnuCheque_; }
  QAction* mnuReporte() const { return mnuReporte_; }
  QAction* mnuReporteC() const { return mnuReporteC_; }
  MovimientosBancoCuenta& Motor() const { return *motor_; }
  // The figures of the last load.
  const std::optional<CuentaBancoAbierta>& Cuenta() const { return cuenta_; }

 protected:
  void reject() override { hide(); }
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void mostrarFiguras();
  void actualizarMenuCheque();
  QTreeWidgetItem* filaSeleccionada() const;
  static qint32 idDeFila(const QTreeWidgetItem* item);
  void avisar(const QString& texto, int estilo, const QString& titulo = {});

  clsDB* db_;
  SesionCaja sesion_;
  std::unique_ptr<MovimientosBancoCuenta> motor_;
  std::shared_ptr<IConciliacionCuentaBanco> conciliacion_;
  std::shared_ptr<IServicioReportes> reportes_;
  ElegirDeLista elegir_;
  PromptOpciones opciones_;
  std::optional<CuentaBancoAbierta> cuenta_;
  QString ultimaOperacion_;
  bool cargando_ = false;

  QComboBox* cmbCuenta_ = nullptr;
  QLabel* lblSI_ = nullptr;
  QTreeWidget* lv_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  std::array<QLabel*, 6> lSF_{};
  std::array<QLabel*, 6> lblSF_{};
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bCierre_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bEliminar_ = nullptr;
  QPushButton* bEgreso_ = nullptr;
  QPushButton* bIngreso_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QMenu* mnuEmitir_ = nullptr;
  QAction* mnuCheque_ = nullptr;
  QAction* mnuReporte_ = nullptr;
  QAction* mnuReporteC_ = nullptr;
};
