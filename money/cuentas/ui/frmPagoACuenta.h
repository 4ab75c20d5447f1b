#pragma once
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <memory>

#include "caja/SesionCaja.h"
#include "cuentas/PagoACuenta.h"

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class IDialogosCaja;
class clsDB;
class frmPagoACuentaCredito;

// "Pago o Abono a cuenta": one payment on account of one party, its lines,
// income-tax withholdings and credit used, validated into one posting; in
// void mode ("Anulación de Adelanto o Crédito") the party's open advances
// and credits given back. Every question comes before the posting, the
// success message and what follows a payment after it.
class frmPagoACuenta : public QDialog {
  Q_OBJECT
 public:
  frmPagoACuenta(clsDB& db, SesionCaja sesion, QWidget* padre = nullptr);
  ~frmPagoACuenta() override;

  // The opener's order: the date, EnTransaccion and NoInteractivo, then
  // Actor, Cuenta and idActor, LlenarCodigo, the optional members, and
  // either AbsorberTodoElCredito or showing the window.
  void SetFecha(const QDateTime& f);
  bool EnTransaccion = false;
  bool NoInteractivo = false;
  bool DirectoAlBanco = false;
  bool TransferenciaBanco = false;
  void SetActor(const QString& v);
  void SetCuenta(const QString& v);
  void SetidActor(const QString& v);
  bool LlenarCodigo();
  // The register's questions when the opening is offered here; without
  // them the running program's.
  void SetDialogosCaja(std::shared_ptr<IDialogosCaja> d) { dialogosCaja_ = std::move(d); }
  void SetPrimerMovimiento(qint32 v) { primerMovimiento_ = v; }
  void SetPrimerCobrador(const QString& v);
  void SetModoAnulacion(bool v);
  bool PagoRealizado() const { return pagoRealizado_; }
  // A payment refused because another station paid these movements
  // meanwhile: the account changed all the same, and whoever shows it
  // reloads it as after a payment of this window's own.
  bool CuentaCambiadaPorOtraEstacion() const { return cuentaCambiada_; }
  // The payment posted (only good once its transaction committed).
  qint32 idPagoCuenta() const { return idPago_; }

  void AbsorberTodoElCredito(qint32 codigoMovimiento);
  void bAgregar_Click();
  void bElim_Click();
  void bAgregarRetencion_Click();
  void bQuitarRetencion_Click();
  void bUtilizarCredito_Click();
  void bValidar_Click();
  void bCancelar_Click();
  void RefrescarTotales();

  PagoACuenta& Pago() { return pago_; }
  frmPagoACuentaCredito& VentanaCredito();
  QTreeWidget* lvPosteoPago() const { return lvPosteoPago_; }
  QTreeWidget* lvRetenciones() const { return lvRetenciones_; }
  QLabel* lblTotalOperacion() const { return lblTotalOperacion_; }
  QLabel* lblMenosAdelantos() const { return lblMenosAdelantos_; }
  QLabel* lblTotalAPagar() const { return lblTotalAPagar_; }
  QLabel* Label2() const { return label2_; }
  QLabel* lblMenosRetenciones() const { return lblMenosRetenciones_; }
  QComboBox* cmbCobrador() const { return cmbCobrador_; }
  QGroupBox* Frame1() const { return frame1_; }
  QGroupBox* Frame3() const { return frame3_; }
  QToolButton* bUtilizarCredito() const { return bUtilizarCredito_; }
  QPushButton* bValidar() const { return bValidar_; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void mostrarSustraendo();
  void pintarRetenciones();
  bool avisar(const QString& texto);
  // Whether the workstation's register is open, once the user was offered
  // to open it.
  // Whether the register is open for this payment; abierta tells that it
  // was opened here, by the opening this window offers.
  bool cajaAbierta(bool& abierta);

  clsDB& db_;
  SesionCaja sesion_;
  PagoACuenta pago_;
  std::unique_ptr<frmPagoACuentaCredito> credito_;
  std::shared_ptr<IDialogosCaja> dialogosCaja_;
  qint32 primerMovimiento_ = 0;
  qint32 idPago_ = 0;
  bool pagoRealizado_ = false;
  bool cuentaCambiada_ = false;
  bool activado_ = false;
  bool esCxC_ = false;
  QString mascara_;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  QTreeWidget* lvPosteoPago_ = nullptr;
  QTreeWidget* lvRetenciones_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bAgregarRetencion_ = nullptr;
  QPushButton* bQuitarRetencion_ = nullptr;
  QLabel* lblTotalPago_ = nullptr;
  QLabel* lblTotalOperacion_ = nullptr;
  QLabel* lblDescripcionAdelantos_ = nullptr;
  QLabel* lblMenosAdelantos_ = nullptr;
  QToolButton* bUtilizarCredito_ = nullptr;
  QLabel* lblTotalAPagar_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* lblMenosRetenciones_ = nullptr;
  QLabel* lblCobrador_ = nullptr;
  QComboBox* cmbCobrador_ = nullptr;
  QDateTimeEdit* dtFecha_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
