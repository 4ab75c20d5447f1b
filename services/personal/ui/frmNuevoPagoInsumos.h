#pragma once
#include <QDialog>
#include <QList>

#include "personal/PagoInsumos.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The details of a new payment of supplies: the provider and free text.
// "&Generar Pago" writes the payment with the ticked lines it was given,
// all in one go; a provider that does not exist, or lines that can no
// longer be paid, are told and nothing is written. idPago is the payment
// made, 0 when none. Closing by the title bar is "&Cancelar".
class frmNuevoPagoInsumos : public QDialog {
  Q_OBJECT

 public:
  explicit frmNuevoPagoInsumos(const QList<qint32>& insumos, QWidget* parent = nullptr);

  qint32 idPago() const { return idPago_; }
  qint32 Pagadas() const { return pagadas_; }
  // The payment was refused because none of its lines could be paid.
  bool NadaQuePagar() const { return nadaQuePagar_; }
  void bGenerarPago_Click();
  void bCancelar_Click();

  QComboBox* cmbProveedor() const { return proveedor_; }
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QPushButton* bGenerarPago() const { return generar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  QList<qint32> insumos_;
  qint32 idPago_ = 0;
  qint32 pagadas_ = 0;
  bool nadaQuePagar_ = false;
  QComboBox* proveedor_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QPushButton* generar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
