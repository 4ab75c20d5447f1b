#pragma once
#include <QDialog>
#include <QString>

#include "cuentas/ClaseCuenta.h"
#include "cuentas/MontoAPagarMovimiento.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Establecer pago a cuenta": how much of one movement's balance the
// payment applies, with the remainder, and the prompt-payment discount on
// request (the account's credit right). It works on the proposal it is
// given; the caller reads it back once the dialog is hidden.
class frmAgregarPagoCuenta : public QDialog {
  Q_OBJECT
 public:
  frmAgregarPagoCuenta(MontoAPagarMovimiento& monto, ClaseCuenta clase, QWidget* padre = nullptr);

  bool Aceptar() const { return monto_.Aceptado(); }

  // The handlers, as the controls run them.
  void bGuardar_Click();
  void bCancelar_Click();
  void chkCalcularDescuento_Click();
  // The amount box's validation; false when it refused the amount.
  bool txtAPagar_Validate();

  // The last balloon shown on the amount box.
  QString UltimoAviso() const { return aviso_; }

  QLabel* lblConcepto() const { return lblConcepto_; }
  QLabel* txtMonto() const { return txtMonto_; }
  QLabel* txtResta() const { return txtResta_; }
  QLineEdit* txtAPagar() const { return txtAPagar_; }
  QCheckBox* chkCalcularDescuento() const { return chk_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ActualizarMontos();
  QString formato(const Monto& m) const;

  MontoAPagarMovimiento& monto_;
  ClaseCuenta clase_;
  QString mascara_;
  QString aviso_;
  bool tecleado_ = false;
  bool enClick_ = false;
  bool retenido_ = false;
  QLabel* lblConcepto_ = nullptr;
  QLabel* txtMonto_ = nullptr;
  QLabel* txtResta_ = nullptr;
  QLineEdit* txtAPagar_ = nullptr;
  QCheckBox* chk_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
