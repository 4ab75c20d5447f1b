/*
 * Asks the user for one insurer key in a modal window and hands it back normalised. PedirClave
 * runs the whole exchange: it sets whether the key is required, waits in exec() and reads SeAcepto
 * before Clave. The key box is normalised on leaving it, on Enter and again on accepting, so the
 * test for an empty key sees the cleaned text. Setting avisoCampo replaces the balloon that
 * refuses an empty key.
 */
#include "clinica/ui/frmAseguradorasAsignar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clinica/CodigosAseguradora.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/IconosForm.h"

frmAseguradorasAsignar::frmAseguradorasAsignar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAseguradorasAsignar"));
  setModal(true);
  setWindowTitle(QStringLiteral("Asignar Cobertura"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* raiz = new QVBoxLayout(this);
  lblTexto_ = new QLabel;
  lblTexto_->setObjectName(QStringLiteral("lblTexto"));
  lblTexto_->setWordWrap(true);
  raiz->addWidget(lblTexto_);
  auto* g = new QGridLayout;
  auto* et = new QLabel(QStringLiteral("Clave:"));
  txtClave_ = new QLineEdit;
  txtClave_->setObjectName(QStringLiteral("txtClave"));
  txtClave_->setMaxLength(CodigosAseguradora::kLargoClave);
  et->setBuddy(txtClave_);
  g->addWidget(et, 0, 0);
  g->addWidget(txtClave_, 0, 1);
  g->setColumnStretch(1, 1);
  raiz->addLayout(g);
  raiz->addStretch();

  auto* botones = new QHBoxLayout;
  bAsignar_ = new QPushButton(QStringLiteral("&Asignar"));
  bAsignar_->setObjectName(QStringLiteral("bAsignar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // A QPushButton inside a QDialog is auto-default unless told otherwise, and Enter could then
  // press one; here Enter in the key box moves the focus on instead.
  for (QPushButton* b : {bAsignar_, bCancelar_}) b->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(bAsignar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);

  connect(bAsignar_, &QPushButton::clicked, this, [this] { bAsignar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
  txtClave_->installEventFilter(this);
  ClaveRequerida(false);
  resize(380, 140);
}

void frmAseguradorasAsignar::ClaveRequerida(bool requerida) {
  requerida_ = requerida;
  lblTexto_->setText(requerida ? QStringLiteral("Introduzca la clave asignada por la empresa aseguradora.")
                               : QStringLiteral("Introduzca la clave asignada por la empresa aseguradora. (Opcional)"));
}

frmAseguradorasAsignar::~frmAseguradorasAsignar() = default;

QString frmAseguradorasAsignar::Clave() const { return CodigosAseguradora::NormalizarClave(txtClave_->text()); }

// The text is written back only when it differs, because setText moves the cursor to the end and
// drops the undo history even for equal text.
void frmAseguradorasAsignar::normalizar() {
  const QString c = Clave();
  if (c != txtClave_->text()) txtClave_->setText(c);
}

void frmAseguradorasAsignar::bAsignar_Click() {
  // "&Asignar" pressed from its key leaves the box without validating it:
  // the key is taken as leaving the box would give it.
  normalizar();
  if (requerida_ && txtClave_->text().isEmpty()) {
    const QString texto = QStringLiteral("Este código de servicio requiere una clave");
    txtClave_->setFocus();
    if (avisoCampo)
      avisoCampo(txtClave_, windowTitle(), texto);
    else
      BalonesEdicion::XP_MessageBoxBalon(txtClave_, texto, windowTitle(), vb::Exclamation);
    return;
  }
  // Cancelling or closing the window never reaches this line, and nothing clears the flag
  // afterwards, so an instance serves one question.
  seAcepto_ = true;
  accept();
}

bool frmAseguradorasAsignar::PedirClave(QWidget* dueno, QString& clave, bool requerida) {
  frmAseguradorasAsignar f(dueno);
  f.ClaveRequerida(requerida);
  f.exec();
  // clave is written only on acceptance: after a cancel the caller's string stays as it was. With
  // an optional key, true may come with an empty one.
  if (!f.SeAcepto()) return false;
  clave = f.Clave();
  return true;
}

bool frmAseguradorasAsignar::eventFilter(QObject* o, QEvent* e) {
  if (o == txtClave_) {
    if (e->type() == QEvent::FocusIn) {
      // Deferred to the event loop, since a mouse press that brings the focus places the cursor
      // afterwards and would undo the selection.
      QTimer::singleShot(0, txtClave_, [this] { txtClave_->selectAll(); });
    } else if (e->type() == QEvent::FocusOut) {
      normalizar();
    } else if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
          (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier)) {
        normalizar();
        focusNextChild();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}
