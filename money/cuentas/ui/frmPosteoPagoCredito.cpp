/*
 * Collects the terms for charging a sale to an account and returns them as one answer. Preguntar
 * runs the whole exchange: it builds the window, passes in the proposal, shows it and copies the
 * answers out unless it was cancelled. The customer choice and the permission live in estado_, and
 * the option buttons only mirror it, so a change there is followed by mostrarOpciones. The days,
 * the concept and the invoice choice are held by their controls and read when asked for.
 */
#include "cuentas/ui/frmPosteoPagoCredito.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "clsDB.h"
#include "cobros/IVentanasCobro.h"
#include "diseno/ui/MemoriaVentana.h"
#include "texto/TablaCadenas.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Keys into the shared text table for the two button captions.
constexpr int kCadenaAceptar = 101;
constexpr int kCadenaCancelar = 102;
constexpr qint32 kFichaClientes = 0;

}  // namespace

frmPosteoPagoCredito::frmPosteoPagoCredito(clsDB* db, PosteoPagoCredito::Permiso permiso, QWidget* parent)
    : QDialog(parent), db_(db), estado_(std::move(permiso)) {
  setObjectName(QStringLiteral("frmPosteoPagoCredito"));
  setProperty("Tag", QStringLiteral("frmPosteoPagoCredito"));
  setWindowTitle(QStringLiteral("Postear Cuenta por Cobrar"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* titulo = new QLabel(QStringLiteral("Cargar a cuenta de:"), this);
  titulo->setObjectName(QStringLiteral("Label1"));
  for (int i = 0; i < 2; ++i) {
    op_[i] = new QRadioButton(this);
    op_[i]->setObjectName(QStringLiteral("opCargoACuenta%1").arg(i));
    // Only a real click opens the customer search. The setChecked calls elsewhere in the class do
    // not emit clicked, so they can move the choice without side effects.
    connect(op_[i], &QRadioButton::clicked, this, [this, i] { opCargoACuenta_Click(i); });
  }
  // First captions only: mostrarOpciones, called at the end of the constructor, replaces them with
  // the texts from estado_.
  op_[0]->setText(QStringLiteral("Este Cliente"));
  op_[1]->setText(QStringLiteral("Otro Cliente"));
  op_[0]->setChecked(true);

  auto* lblDias = new QLabel(QStringLiteral("Días de Crédito:"), this);
  dias_ = new QLineEdit(QStringLiteral("1"), this);
  dias_->setObjectName(QStringLiteral("txt0"));
  // Four characters are enough for the highest value, 3650. A number such as 9999 still fits and
  // is left to the limit below.
  dias_->setMaxLength(4);
  dias_->setMaximumWidth(90);
  dias_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDias->setBuddy(dias_);
  auto* lblConcepto = new QLabel(QStringLiteral("Concepto (Opcional):"), this);
  descripcion_ = new QLineEdit(this);
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(255);
  lblConcepto->setBuddy(descripcion_);
  facturar_ = new QCheckBox(QStringLiteral("Emitir factura al finiquitar el pago de esta cuenta"), this);
  facturar_->setObjectName(QStringLiteral("ChkFacturarAlFinal"));

  aceptar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(kCadenaAceptar), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(kCadenaCancelar), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Cancelling never validates the day field first.
  cancelar_->setProperty("CausesValidation", false);
  // Without this Enter in a box would press a button, as Qt makes buttons in a dialog
  // auto-default; keyPressEvent handles the key instead.
  for (QPushButton* b : {aceptar_, cancelar_}) b->setAutoDefault(false);
  connect(aceptar_, &QPushButton::clicked, this, &frmPosteoPagoCredito::bAceptar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &frmPosteoPagoCredito::bCancelar_Click);

  // The day field: whole numbers from 1 to 3650; a smaller or larger number
  // is raised or lowered to the limit with a beep, a text that is not a
  // number keeps the focus with its warning.
  filtro_ = new FiltroCampos(this);
  filtro_->numero(dias_, PosteoPagoCredito::kDiasMinimo, PosteoPagoCredito::kDiasMaximo, false);
  filtro_->resaltarAlEntrar(dias_);
  filtro_->resaltarAlEntrar(descripcion_);
  // Rewrites the box on leaving it, so the user sees the concept in the form in which it will be
  // returned.
  filtro_->alValidar(descripcion_, [this](QWidget*, bool&) {
    descripcion_->setText(PosteoPagoCredito::NormalizarConcepto(descripcion_->text()));
  });

  auto* g = new QGridLayout;
  g->addWidget(titulo, 0, 0, 1, 2);
  g->addWidget(op_[0], 1, 0, 1, 2);
  g->addWidget(op_[1], 2, 0, 1, 2);
  g->addWidget(lblDias, 3, 0);
  g->addWidget(dias_, 3, 1);
  g->addWidget(lblConcepto, 4, 0);
  g->addWidget(descripcion_, 4, 1);
  g->addWidget(facturar_, 5, 0, 1, 2);
  g->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(g);
  v->addLayout(botones);

  // Without a database the box starts unticked. Preguntar passes no value for it, so this default
  // is what the user finds.
  facturar_->setChecked(db_ && PosteoPagoCredito::FacturarAlFinalPredeterminado(*db_));
  mostrarOpciones();
  MemoriaVentana::Instalar(this);
  resize(430, sizeHint().height());
}

// The answer r is filled only after acceptance; on cancelling it keeps what the caller had in it.
// The empty permission leaves the rights to those of the running program.
bool frmPosteoPagoCredito::Preguntar(clsDB* db, const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r,
                                     QWidget* dueno) {
  frmPosteoPagoCredito f(db, {}, dueno);
  f.ClientePredeterminado(p.idCliente);
  f.DiasCredito(p.DiasCredito);
  f.PermitirClienteDiferente(p.PermitirClienteDiferente);
  f.exec();
  // Asks the window's own flag and not the result of exec(). The Cancel button, Escape and the
  // close box all set it.
  if (f.SeCancelo()) return false;
  r.idCliente = f.ClienteDefinitivo();
  r.DiasCredito = f.DiasCredito();
  r.ClienteDiferente = f.ClienteDiferente();
  r.Concepto = f.Concepto();
  r.FacturarAlFinal = f.FacturarAlFinal();
  return true;
}

// Naming the sale's customer also moves the choice back to the first option. The captions are read
// again because estado_ supplies them.
void frmPosteoPagoCredito::ClientePredeterminado(const QString& idCliente) {
  estado_.ClientePredeterminado(idCliente);
  op_[0]->setChecked(true);
  mostrarOpciones();
}

// An empty text means there is nothing to propose: 30 puts 30 in the field, while 0 leaves the
// initial 1 standing.
void frmPosteoPagoCredito::DiasCredito(qint32 dias) {
  const QString texto = PosteoPagoCredito::TextoDiasPropuestos(dias);
  if (!texto.isEmpty()) dias_->setText(texto);
}

// Gives a number in every case: a text that cannot be read as days counts as the minimum, 1.
qint32 frmPosteoPagoCredito::DiasCredito() const {
  return PosteoPagoCredito::LeerDias(dias_->text()).value_or(PosteoPagoCredito::kDiasMinimo);
}

// The permission is asked back from estado_ instead of trusting the argument, since the user's
// rights also count there and a request for true may be turned down. When it is not granted, the
// choice returns to the sale's customer.
void frmPosteoPagoCredito::PermitirClienteDiferente(bool permitir) {
  estado_.PermitirClienteDiferente(permitir);
  if (!estado_.PermitirClienteDiferente()) op_[0]->setChecked(true);
  mostrarOpciones();
}

// Normalises again, because the box may be read before it has been left.
QString frmPosteoPagoCredito::Concepto() const { return PosteoPagoCredito::NormalizarConcepto(descripcion_->text()); }

bool frmPosteoPagoCredito::FacturarAlFinal() const { return facturar_->isChecked(); }

// Copies captions and permission from estado_ to the buttons. It does not touch which one is
// checked; the callers see to that.
void frmPosteoPagoCredito::mostrarOpciones() {
  op_[0]->setText(estado_.TextoEsteCliente());
  op_[1]->setText(estado_.TextoOtroCliente());
  op_[1]->setEnabled(estado_.PermitirClienteDiferente());
}

void frmPosteoPagoCredito::opCargoACuenta_Click(int indice) {
  // The permission is tested here too, although the second button is disabled without it, because
  // this method is public and can be called directly.
  if (indice == 0 || !estado_.PermitirClienteDiferente()) {
    estado_.LimpiarOtroCliente();
    op_[0]->setChecked(true);
    mostrarOpciones();
    return;
  }
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = QStringLiteral("idCliente");
  p.titulo = QStringLiteral("Cliente");
  p.prompt = QStringLiteral("Seleccionar Cliente:");
  // Without a database the query stays empty, and the condition further down then skips the search
  // window.
  if (db_) p.sqlLlenar = estado_.ConsultaOtrosClientes(db_->Sintaxis());
  p.permitirBuscar = true;
  p.padre = this;
  const std::shared_ptr<ServiciosBusquedaFichas> fichas = Servicio<ServiciosBusquedaFichas>();
  p.sqlBusqueda = fichas->CadenaBusquedaFicha(kFichaClientes, QString(), false, QString(), {}, {}, {}, {});
  QString codigo;
  // The three conditions run in order: there is a list to offer, the user picked a customer, and
  // estado_ accepts the code. A cancelled search therefore never reaches ElegirOtroCliente.
  if (!p.sqlLlenar.isEmpty() && fichas->FormPedirElemento(p, codigo) && estado_.ElegirOtroCliente(codigo)) {
    op_[1]->setChecked(true);
  } else {
    // The click has already checked the second button, so a failed choice must be undone. This
    // also drops another customer chosen earlier: the charge returns to the sale's own.
    estado_.LimpiarOtroCliente();
    op_[0]->setChecked(true);
  }
  mostrarOpciones();
}

void frmPosteoPagoCredito::bAceptar_Click() {
  // Written even though false is the initial value, so a window shown again after a cancellation
  // does not report the old answer.
  seCancelo_ = false;
  hide();
  QDialog::accept();
}

void frmPosteoPagoCredito::bCancelar_Click() {
  seCancelo_ = true;
  hide();
  // Calls the base class directly, as reject() is overridden to call this method and would loop
  // without end.
  QDialog::reject();
}

// The close box and Escape are the Cancel button.
void frmPosteoPagoCredito::reject() { bCancelar_Click(); }

void frmPosteoPagoCredito::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    QWidget* foco = focusWidget();
    // With no focused widget the cast gives null and the focus simply moves on.
    if (auto* b = qobject_cast<QPushButton*>(foco)) {
      b->click();
    } else {
      // Enter moves on like Tab: leaving the box validates it.
      focusNextChild();
    }
    e->accept();
    return;
  }
  // Escape goes on to QDialog, which calls reject() and so counts as Cancel.
  QDialog::keyPressEvent(e);
}
