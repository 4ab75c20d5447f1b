#pragma once
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <memory>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class FiltroCampos;
class OpcionesDialogosBancos;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDB;

// What the parameters dialog hands back. A value whose field was not
// enabled is left as the caller had it, so what the caller already knew
// stands.
struct ValoresDialogoBanco {
  QString idCB;
  ::Monto Monto;
  QString Documento;
  QString Beneficiario;
  // Hours until the funds are available; -1: the release date below.
  qint32 Diferimiento = 0;
  QString Concepto;
  QDateTime FechaLiberacion;
  QString Erogacion;
  ::Monto BaseRetencion;
  ::Monto Retencion;
  ::Monto RetencionImpuesto;
  bool Retiene = false;
  // The VAT code of a breakdown; empty: the default tax.
  QString CodigoIVA;
};

// The dialog in which the bank movement builder asks the user for what an
// operation needs and the caller did not give: the account, the amount, the
// cheque or slip number, the beneficiary, the concept, the expense category
// and when the funds become available. Every field starts disabled; the
// builder enables those it needs, may pre-fill it, shows it modally and
// reads SeAcepto and DevolverValores once it has hidden itself.
class frmDLGParametrosBancos : public QDialog {
  Q_OBJECT

 public:
  enum Lista { kCuenta = 0, kBeneficiario = 1, kDisponibilidad = 2 };
  enum Caja { kDocumento = 0, kMonto = 1, kConcepto = 2 };
  static constexpr int kLargoBeneficiario = 120;
  static constexpr int kLargoConcepto = 250;
  // The availability entry that lets the user pick a date.
  static constexpr qint32 kEstablecerFecha = -1;

  frmDLGParametrosBancos(clsDB& db, SesionCaja sesion, QWidget* parent = nullptr);
  ~frmDLGParametrosBancos() override;

  bool SeAcepto() const { return seAcepto_; }
  // Offer only the accounts that receive cash from the registers.
  void SoloDepositosCaja(bool v) { soloDepositosCaja_ = v; }
  bool SoloDepositosCaja() const { return soloDepositosCaja_; }

  // An obligatory dialog cannot be cancelled.
  void Obligado(bool v);
  bool Obligado() const { return obligado_; }
  // Shows the amount (as money with 2 decimals) and enables the box.
  void Monto(const ::Monto& monto);
  void Documento(const QString& texto);
  void InfoAdic(const QString& texto);
  // Fills the account list and enables it when the list could be read; the
  // code given is not selected here (MostrarTodosLosDetalles does that).
  void idCB(const QString& codigo);
  // The company's accounts (only those receiving cash when asked, or all
  // when there are none of those), the first selected; false when the
  // list could not be read.
  bool LlenarComboBoxCuentas(bool soloCaja);
  // Pre-fills without enabling anything: an account not in a filled list
  // is added; an amount above -1; a delay other than -1 is selected, and
  // offered first when the list lacks it.
  void MostrarTodosLosDetalles(const QString& cuenta, const ::Monto& monto, const QString& documento,
                               const QString& beneficiario, qint32 diferimiento, const QString& concepto);
  void Beneficiario(const QString& texto);
  QString Beneficiario() const;
  void HabilitarDiferimiento(bool v);
  // Adds to the availability list every delay (in hours) it lacks, in
  // order of hours; -1 is "Establecer Fecha!", always there.
  void OfrecerDiferimientos(const QList<qint32>& horas);
  // Fills the active expense categories, "DEF" selected, and enables them.
  void HabilitarErogacion();
  // The earliest release date the picker offers (none: any).
  void FechaLiberacionMinima(const QDateTime& fecha);
  void DevolverValores(ValoresDialogoBanco& v) const;

  // The delay of the selected availability entry, 0 when none is.
  qint32 DiferimientoSeleccionado() const;

  QComboBox* cmb(int i) const { return cmb_[static_cast<size_t>(i)]; }
  QLineEdit* txt(int i) const { return txt_[static_cast<size_t>(i)]; }
  QLabel* lbl(int i) const { return lbl_[static_cast<size_t>(i)]; }
  QComboBox* cmbErogacion() const { return cmbErogacion_; }
  QDateTimeEdit* dtFecha() const { return dtFecha_; }
  QLabel* lbFecha() const { return lbFecha_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  void bAceptar_Click();
  void bCancelar_Click();
  void reject() override { bCancelar_Click(); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void habilitar(QWidget* campo, int etiqueta, bool v);
  void elegirDisponibilidad(int indice);
  void normalizar();
  bool seleccionarDiferimiento(qint32 horas, bool ofrecer);
  // The entry of that delay, added when missing; -1 when it is not one.
  int ofrecerDiferimiento(qint32 horas);
  bool leerMonto();

  clsDB& db_;
  SesionCaja sesion_;
  std::unique_ptr<OpcionesDialogosBancos> opciones_;
  FiltroCampos* filtro_ = nullptr;
  bool seAcepto_ = false;
  bool soloDepositosCaja_ = false;
  bool obligado_ = false;
  ::Monto monto_;

  std::array<QComboBox*, 3> cmb_{};
  std::array<QLineEdit*, 3> txt_{};
  std::array<QLabel*, 7> lbl_{};
  QComboBox* cmbErogacion_ = nullptr;
  QDateTimeEdit* dtFecha_ = nullptr;
  QLabel* lbFecha_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
