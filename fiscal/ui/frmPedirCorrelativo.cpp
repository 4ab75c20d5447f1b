/*
 * Lets the user edit a document number and a control number, each with its prefix, on a private
 * copy of the caller's data. The constructor fills and enables the rows from that data. Enter in a
 * number box goes through EnterEnMonto and the accept button through Aceptar, and both paths need
 * ValidarMonto to agree before the dialog closes as accepted. Nothing is written back while it
 * runs: the opener asks SeCancelo first and reads Datos afterwards.
 */
#include "ui/frmPedirCorrelativo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "numeracion/TextoNumeroCorrelativo.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The pattern bounds the length, not the value: 9999999999 can be typed and is left to
// ValidarMonto. Zero digits are allowed so that an empty box is still acceptable input, without
// which QLineEdit would not emit returnPressed. The validator belongs to the box and dies with it.
QLineEdit* cajaNumero(qint32 valor, const QString& nombre) {
  auto* c = new QLineEdit(QString::number(valor));
  c->setObjectName(nombre);
  c->setAlignment(Qt::AlignRight);
  // Only digits reach the box; a pasted sign or letter is refused when
  // the box is validated.
  c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), c));
  return c;
}

QLineEdit* cajaPrefijo(const QString& valor, const QString& nombre) {
  auto* c = new QLineEdit(valor);
  c->setObjectName(nombre);
  c->setMaxLength(20);
  return c;
}

}  // namespace

frmPedirCorrelativo::frmPedirCorrelativo(const DatosPedirCorrelativo& datos, QWidget* parent)
    : QDialog(parent), datos_(datos) {
  setObjectName(QStringLiteral("frmPedirCorrelativo"));
  setWindowTitle(QStringLiteral("Introducir Correlativo"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this);
  auto* l = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  l->addLayout(g);

  auto* p0 = new QLabel(QStringLiteral("Favor introducir el CORRELATIVO del documento a emitir:"));
  auto* s0 = new QLabel(QStringLiteral("Serie:"));
  auto* n0 = new QLabel(QStringLiteral("Número Doc:"));
  prefijo_ = cajaPrefijo(datos.Prefijo, QStringLiteral("txtSerie0"));
  numero_ = cajaNumero(datos.Numero, QStringLiteral("txtMonto0"));
  g->addWidget(p0, 0, 0, 1, 4);
  g->addWidget(s0, 1, 0);
  g->addWidget(prefijo_, 1, 1);
  g->addWidget(n0, 1, 2);
  g->addWidget(numero_, 1, 3);

  auto* p1 = new QLabel(QStringLiteral("Favor introducir el NÚMERO DE CONTROL correspondiente al documento a emitir:"));
  auto* s1 = new QLabel(QStringLiteral("Serie:"));
  auto* n1 = new QLabel(QStringLiteral("Número Control:"));
  prefijoControl_ = cajaPrefijo(datos.PrefijoControl, QStringLiteral("txtSerie1"));
  control_ = cajaNumero(datos.NumeroControl, QStringLiteral("txtMonto1"));
  g->addWidget(p1, 2, 0, 1, 4);
  g->addWidget(s1, 3, 0);
  g->addWidget(prefijoControl_, 3, 1);
  g->addWidget(n1, 3, 2);
  g->addWidget(control_, 3, 3);

  // A row that is not asked for is disabled as a whole, and ValidarMonto then lets it pass
  // whatever it holds.
  for (QWidget* w : {static_cast<QWidget*>(p0), static_cast<QWidget*>(s0), static_cast<QWidget*>(n0),
                     static_cast<QWidget*>(prefijo_), static_cast<QWidget*>(numero_)})
    w->setEnabled(datos.NumeroHabilitado);
  for (QWidget* w : {static_cast<QWidget*>(p1), static_cast<QWidget*>(s1), static_cast<QWidget*>(n1),
                     static_cast<QWidget*>(prefijoControl_), static_cast<QWidget*>(control_)})
    w->setEnabled(datos.ControlHabilitado);
  // The prefix box takes the tab stop only when the series has a prefix;
  // the control prefix never does.
  prefijo_->setFocusPolicy(datos.Prefijo.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
  prefijoControl_->setFocusPolicy(Qt::ClickFocus);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Enter is the window's own business (see keyPressEvent): no button
  // takes it by being the default.
  for (QPushButton* b : {aceptar_, cancelar_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    botones->addWidget(b);
  }
  l->addLayout(botones);
  // Goes to Aceptar and not straight to accept, so a click validates just as Enter does.
  connect(aceptar_, &QPushButton::clicked, this, &frmPedirCorrelativo::Aceptar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(numero_, &QLineEdit::returnPressed, this, [this] { EnterEnMonto(0); });
  connect(control_, &QLineEdit::returnPressed, this, [this] { EnterEnMonto(1); });
  for (QLineEdit* s : {prefijo_, prefijoControl_})
    connect(s, &QLineEdit::editingFinished, s, [s] {
      const QString t = s->text().trimmed().toUpper();
      if (t != s->text()) s->setText(t);
    });
  (datos.NumeroHabilitado ? numero_ : control_)->setFocus(Qt::OtherFocusReason);
  numero_->selectAll();
}

void frmPedirCorrelativo::keyPressEvent(QKeyEvent* e) {
  // Enter in a prefix moves on like Tab; the number boxes answer it
  // themselves. Nothing else accepts the window by Enter.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (focusWidget() == prefijo_ || focusWidget() == prefijoControl_) focusNextChild();
    // QLineEdit leaves Enter unconsumed after emitting returnPressed, so the key also arrives here
    // and must stop before QDialog's own Enter handling. Escape and the other keys still go to the
    // base class.
    return;
  }
  QDialog::keyPressEvent(e);
}

void frmPedirCorrelativo::EnterEnMonto(int fila) {
  if (!ValidarMonto(fila)) return;
  // The document number accepts at once when no control number is asked.
  if (fila == 1 || !control_->isEnabled()) {
    Aceptar();
    return;
  }
  control_->setFocus(Qt::TabFocusReason);
  control_->selectAll();
}

// The empty box is turned into "0" before it is read, so it passes as a number. A disabled box
// passes unread, because the user could not correct it. A refused number is focused and selected
// so that typing replaces it.
bool frmPedirCorrelativo::ValidarMonto(int fila) {
  QLineEdit* c = txtMonto(fila);
  if (c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0"));
  if (!c->isEnabled() || TextoNumeroCorrelativo::Leer(c->text())) return true;
  c->setFocus(Qt::OtherFocusReason);
  c->selectAll();
  CamposFormulario::mostrarGlobo(c, TextoNumeroCorrelativo::MensajeFueraDeRango());
  return false;
}

void frmPedirCorrelativo::Aceptar() {
  // Row 0 is checked first and stops the chain, so with two bad boxes the focus and the message
  // stay on the document number.
  if (ValidarMonto(0) && ValidarMonto(1)) accept();
}

qint32 frmPedirCorrelativo::Monto(int fila) const {
  return TextoNumeroCorrelativo::Leer(txtMonto(fila)->text()).value_or(0);
}

// Starts from the stored copy so that fields without a box come back as they were given. The
// prefixes are normalised again here, so " a-1" returns as "A-1" even if editingFinished has not
// fired.
DatosPedirCorrelativo frmPedirCorrelativo::Datos() const {
  DatosPedirCorrelativo d = datos_;
  d.Numero = Monto(0);
  d.Prefijo = prefijo_->text().trimmed().toUpper();
  d.NumeroControl = Monto(1);
  d.PrefijoControl = prefijoControl_->text().trimmed().toUpper();
  return d;
}
