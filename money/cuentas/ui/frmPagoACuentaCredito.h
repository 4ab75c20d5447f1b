#pragma once
#include <QDialog>
#include <QString>

#include "caja/SesionCaja.h"
#include "cuentas/CreditoPagoCuenta.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class clsDB;

// "Utilización de Crédito": the credits and advances of the party that
// one payment uses, with the total, the withholdings and the net. It
// belongs to the payment window, which keeps it hidden between uses so the
// chosen credits stay; it writes nothing itself (the payment's posting
// does). The first showing opens the credit picker at once, and reaching
// the payment's room hides it.
class frmPagoACuentaCredito : public QDialog {
  Q_OBJECT
 public:
  // The credit chosen lives in `credito` when given (the payment's own),
  // else in the window.
  frmPagoACuentaCredito(clsDB& db, SesionCaja sesion, QWidget* padre = nullptr, CreditoPagoCuenta* credito = nullptr);

  CreditoPagoCuenta& Credito() { return credito_; }
  void SetActor(const QString& v) { credito_.SetActor(v); }
  void SetCuenta(const QString& v) { credito_.SetCuenta(v); }
  void SetidActor(const QString& v) { credito_.SetidActor(v); }
  void SetCobrador(const QString& v) { credito_.Cobrador = v; }
  void SetMontoMaximo(const Monto& v) { credito_.SetMontoMaximo(v); }
  Monto MontoTotal() const { return credito_.MontoTotal(); }
  bool LlenarCodigo() { return true; }

  void bAgregar_Click();
  void bElim_Click();
  void bCancelar_Click();
  // Without showing anything: that credit, or the open ones in turn.
  void AgregarTodosLosPagos(qint32 idMovimientoCuenta);
  void RefrescarTotales();

  QTreeWidget* lvPosteoPago() const { return lv_; }
  QLabel* lblTotalOperacion() const { return lblTotalOperacion_; }
  QLabel* lblCaptionRetenciones() const { return lblCaptionRetenciones_; }
  QLabel* lblMenosRetenciones() const { return lblMenosRetenciones_; }
  QLabel* lblTotalAPagar() const { return lblTotalAPagar_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  CreditoPagoCuenta propio_;
  CreditoPagoCuenta& credito_;
  QString mascara_;
  bool activado_ = false;
  QTreeWidget* lv_ = nullptr;
  QLabel* lblTotalOperacion_ = nullptr;
  QLabel* lblCaptionRetenciones_ = nullptr;
  QLabel* lblMenosRetenciones_ = nullptr;
  QLabel* lblTotalAPagar_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
