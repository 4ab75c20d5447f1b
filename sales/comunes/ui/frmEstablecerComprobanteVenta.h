#pragma once
#include <QDialog>

#include "comunes/ComprobanteRetencionVenta.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Asignar comprobante de retención a esta venta": the sale's figures, and
// the voucher number, its book period and the date of the document it
// covers (the invoice or the credit note, chosen here when the sale has
// both). "Aceptar" closes only with a voucher that may be saved.
class frmEstablecerComprobanteVenta : public QDialog {
  Q_OBJECT
 public:
  explicit frmEstablecerComprobanteVenta(const ComprobanteRetencionVenta& c, QWidget* parent = nullptr);

  // The record as typed.
  ComprobanteRetencionVenta Comprobante() const;

  QCheckBox* Check1() const { return marca_; }
  QComboBox* cmbDocumento() const { return documento_; }
  QLineEdit* txtNumeroComprobante() const { return numero_; }
  QComboBox* cmbMes() const { return mes_; }
  QSpinBox* txtPeriodoAnno() const { return anno_; }
  QDateEdit* dtFecha() const { return fecha_; }
  QLineEdit* txtD(int i) const { return d_[i]; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void bAceptar_Click();

 private:
  void MostrarCamposComprobante(bool mostrar);
  void EstablecerPeriodo(const QDate& d);
  QDate PeriodoSeleccionado() const;
  void ElegirDocumento(int indice);

  ComprobanteRetencionVenta c_;
  QLineEdit* d_[7] = {};
  QComboBox* documento_ = nullptr;
  QCheckBox* marca_ = nullptr;
  QLineEdit* numero_ = nullptr;
  QComboBox* mes_ = nullptr;
  QSpinBox* anno_ = nullptr;
  QDateEdit* fecha_ = nullptr;
  QList<QWidget*> camposComprobante_;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
