#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <memory>

#include "caja/SesionCaja.h"

class FiltroCampos;
class OpcionesDialogosBancos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDB;

// "Datos de la Transferencia": the company account that receives or sends
// a payment by bank transfer, the transfer number and the beneficiary. The
// account list is filled when the window is created (Listo tells whether it
// could be read); the opener sets ObligarBeneficiario when it knows the
// beneficiary, shows the window modally and reads the boxes when SeAcepto.
class frmDatosTransferencia : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLargoBeneficiario = 200;

  frmDatosTransferencia(clsDB& db, SesionCaja sesion, QWidget* parent = nullptr);
  ~frmDatosTransferencia() override;

  bool Listo() const { return listo_; }
  bool SeAcepto() const { return seAcepto_; }
  // The beneficiary may not be left empty.
  void ObligarBeneficiario(bool v) { obligarBeneficiario_ = v; }
  bool ObligarBeneficiario() const { return obligarBeneficiario_; }

  QString Cuenta() const;
  QString NumeroTransferencia() const;
  QString Beneficiario() const;

  QComboBox* cmb() const { return cmb_; }
  QLineEdit* txt() const { return txt_; }
  QLineEdit* txtBeneficiario() const { return txtBeneficiario_; }
  QLabel* lbl(int i) const;
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  void bAceptar_Click();
  void bCancelar_Click();
  void reject() override { bCancelar_Click(); }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void normalizar(QLineEdit* caja);

  clsDB& db_;
  SesionCaja sesion_;
  FiltroCampos* filtro_ = nullptr;
  bool listo_ = false;
  bool seAcepto_ = false;
  bool obligarBeneficiario_ = false;

  QComboBox* cmb_ = nullptr;
  QLineEdit* txt_ = nullptr;
  QLineEdit* txtBeneficiario_ = nullptr;
  std::array<QLabel*, 3> lbl_{};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
