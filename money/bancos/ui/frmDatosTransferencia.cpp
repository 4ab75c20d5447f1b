/*
 * Asks for an account, a transfer number and a beneficiary and keeps the answers in its own boxes,
 * which stay readable because leaving the window hides it instead of destroying it. Accepting runs
 * its checks in a fixed order (account, number, beneficiary, duplicate number), and the first
 * failure keeps the window open. seAcepto_ carries the outcome to the opener and is written by
 * both the accept and the cancel path.
 */
#include "bancos/ui/frmDatosTransferencia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bancos/OpcionesDialogosBancos.h"
#include "caja/MovimientosCaja.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/ControlesOpciones.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

frmDatosTransferencia::frmDatosTransferencia(clsDB& db, SesionCaja sesion, QWidget* parent)
    : QDialog(parent), db_(db), sesion_(std::move(sesion)) {
  setObjectName(QStringLiteral("frmDatosTransferencia"));
  setWindowTitle(QStringLiteral("Datos de la Transferencia"));
  IconosForm::EstablecerIconoFormulario(this);
  filtro_ = new FiltroCampos(this);

  // Each pair is the number in the label's object name and its caption, in row order. The numbers
  // are not positions: the second row, lbl_[1], is named lbl_3.
  const std::pair<int, const char*> etiquetas[] = {{0, "Cuenta:"}, {3, "Número Transferencia:"}, {1, "Beneficiario:"}};
  for (size_t i = 0; i < lbl_.size(); ++i) {
    lbl_[i] = new QLabel(QString::fromUtf8(etiquetas[i].second), this);
    lbl_[i]->setObjectName(QStringLiteral("lbl_%1").arg(etiquetas[i].first));
  }
  cmb_ = new QComboBox(this);
  cmb_->setObjectName(QStringLiteral("cmb_0"));
  txt_ = new QLineEdit(this);
  txt_->setObjectName(QStringLiteral("txt"));
  txtBeneficiario_ = new QLineEdit(this);
  txtBeneficiario_->setObjectName(QStringLiteral("txtBeneficiario"));
  txtBeneficiario_->setMaxLength(kLargoBeneficiario);
  for (QLineEdit* t : {txt_, txtBeneficiario_}) {
    filtro_->resaltarAlEntrar(t);
    filtro_->alValidar(t, [this, t](QWidget*, bool&) { normalizar(t); });
  }
  ControlesOpciones::EnterComoTab(cmb_);
  ControlesOpciones::EnterComoTab(txt_);
  // Enter in the beneficiary accepts.
  txtBeneficiario_->installEventFilter(this);

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // A QDialog would otherwise give Enter to one of its buttons, while here the fields decide what
  // Enter does.
  for (QPushButton* b : {bAceptar_, bCancelar_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  bCancelar_->setProperty("CausesValidation", false);
  connect(bAceptar_, &QPushButton::clicked, this, &frmDatosTransferencia::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmDatosTransferencia::bCancelar_Click);

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(lbl_[0], 0, 0);
  rejilla->addWidget(cmb_, 0, 1);
  rejilla->addWidget(lbl_[1], 1, 0);
  rejilla->addWidget(txt_, 1, 1);
  rejilla->addWidget(lbl_[2], 2, 0);
  rejilla->addWidget(txtBeneficiario_, 2, 1);
  rejilla->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(rejilla);
  todo->addLayout(botones);
  setMinimumWidth(440);

  // An empty optional leaves listo_ false. An empty list still makes it true, and accepting then
  // stops at the account check.
  if (const std::optional<QStringList> cuentas = OpcionesDialogosBancos(db_, sesion_).CuentasCompania()) {
    cmb_->addItems(*cuentas);
    if (cmb_->count() > 0) cmb_->setCurrentIndex(0);
    listo_ = true;
  }
}

frmDatosTransferencia::~frmDatosTransferencia() = default;

// Finds a label by the number in its object name, so lbl(3) gives the transfer number's label and
// lbl(2) gives null.
QLabel* frmDatosTransferencia::lbl(int i) const {
  for (QLabel* l : lbl_)
    if (l->objectName() == QStringLiteral("lbl_%1").arg(i)) return l;
  return nullptr;
}

QString frmDatosTransferencia::Cuenta() const { return cmb_->currentText(); }
QString frmDatosTransferencia::NumeroTransferencia() const { return txt_->text(); }
QString frmDatosTransferencia::Beneficiario() const { return txtBeneficiario_->text(); }

// Turns " ab12 " into "AB12". The text is set again only when it differs, because setText moves
// the cursor and signals a change.
void frmDatosTransferencia::normalizar(QLineEdit* caja) {
  const QString t = caja->text().trimmed().toUpper();
  if (t != caja->text()) caja->setText(t);
}

void frmDatosTransferencia::bAceptar_Click() {
  seAcepto_ = false;
  const QString titulo = windowTitle();
  const auto globo = [&titulo](QWidget* caja, const QString& texto) {
    CamposFormulario::mostrarGlobo(caja, texto, titulo, vb::Exclamation);
    caja->setFocus(Qt::OtherFocusReason);
  };
  // A transfer needs the account it comes to or goes from.
  if (cmb_->currentText().trimmed().isEmpty()) {
    globo(cmb_, QStringLiteral("Debe seleccionar una cuenta bancaria"));
    return;
  }
  // Normalising comes before the test so that a box of blanks counts as empty.
  normalizar(txt_);
  if (txt_->text().isEmpty()) {
    globo(txt_, QString::fromUtf8("Debe introducir el número de transferencia"));
    return;
  }
  // Enter in this box accepts while it still has the focus, so its text may not have been
  // normalised yet.
  normalizar(txtBeneficiario_);
  if (obligarBeneficiario_ && txtBeneficiario_->text().isEmpty()) {
    globo(txtBeneficiario_, QStringLiteral("Debe introducir el nombre del beneficiario"));
    return;
  }
  // The duplicate check runs last, on the normalised number. When it returns false the window
  // stays open with the typed text.
  seAcepto_ = MovimientosCaja(db_, sesion_).VerificarReferenciaBancariaDuplicada(this, txt_->text());
  if (seAcepto_) hide();
}

// Escape and the title bar's close button come here too, through reject().
void frmDatosTransferencia::bCancelar_Click() {
  seAcepto_ = false;
  hide();
}

void frmDatosTransferencia::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // With a single account there is nothing to choose.
  if (cmb_->count() == 1)
    txt_->setFocus(Qt::OtherFocusReason);
  else
    cmb_->setFocus(Qt::OtherFocusReason);
}

// Returning true consumes the key, so QDialog does not handle the same Enter again. With Shift or
// another modifier it goes on to the base class.
bool frmDatosTransferencia::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtBeneficiario_ && evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      bAceptar_Click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
