/*
 * Builds a modal dialog with two masked boxes for the same password and hands the text to
 * ClaveDEFVWEB, which both judges and stores it. The accept button runs the check on the two texts
 * first and the write second; each step returns early on failure, leaving the dialog open with
 * what was typed. Only after a successful write is guardada_ set, the success message shown and
 * the dialog closed, so Guardada() still tells the outcome once exec() has returned.
 */
#include "servidorweb/ui/frmVWEBClaveDEF.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "opciones/ui/ControlesOpciones.h"
#include "servidorweb/ClaveDEFVWEB.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"
#include "servidorweb/ui/ControlesVWEB.h"

frmVWEBClaveDEF::frmVWEBClaveDEF(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmVWEBClaveDEF"));
  setWindowTitle(QStringLiteral("Contraseña usuario DEF en puntos VelmoraWeb"));
  IconosForm::EstablecerIconoFormulario(this);
  auto* filtro = new FiltroCampos(this);

  auto* explicacion = new QLabel(
      QStringLiteral("Use esta ventana para cambiar la contraseña del usuario DEF en cada punto VelmoraWeb conectado "
                     "a este servidor. La contraseña se cambiará en el próxima transmisión de datos que realice cada "
                     "punto."),
      this);
  explicacion->setObjectName(QStringLiteral("lblExplicacion"));
  explicacion->setWordWrap(true);

  const QString rotulos[] = {QStringLiteral("Contraseña usuario DEF:"), QStringLiteral("Repetir contraseña:")};
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(explicacion);
  // One pass per box, with i tying everything together: pass 0 makes txtPassword_0 and
  // lblPassword_0 with the first text of rotulos, pass 1 the repeat box. rotulos must have at
  // least as many entries as txtPassword_, or rotulos[i] reads past its end.
  for (size_t i = 0; i < txtPassword_.size(); ++i) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("txtPassword_%1").arg(i));
    t->setEchoMode(QLineEdit::Password);
    // Every character typed shows as "*".
    t->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    filtro->resaltarAlEntrar(t);
    ControlesOpciones::EnterComoTab(t);
    auto* l = new QLabel(rotulos[i], this);
    l->setObjectName(QStringLiteral("lblPassword_%1").arg(i));
    l->setBuddy(t);
    todo->addWidget(l);
    todo->addWidget(t);
    txtPassword_[i] = t;
  }

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("101"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("102"));
  // Enter in a box moves on; only a button accepts or cancels.
  for (QPushButton* b : {bAceptar_, bCancelar_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(bAceptar_, &QPushButton::clicked, this, &frmVWEBClaveDEF::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  todo->addSpacing(8);
  todo->addLayout(botones);
  setMinimumWidth(420);
  setTabOrder(txtPassword_[0], txtPassword_[1]);
  setTabOrder(txtPassword_[1], bAceptar_);
  setTabOrder(bAceptar_, bCancelar_);

  // Called last, when the buttons already exist and carry their tags "101" and "102".
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
}

frmVWEBClaveDEF::~frmVWEBClaveDEF() = default;

// Any result but Aceptada counts as a refusal, and TextoAviso turns that result into the balloon's
// text. The focus goes to the first box whichever of the two was mistyped.
bool frmVWEBClaveDEF::ValidarClaves() {
  const ClaveDEFVWEB::Validacion v = ClaveDEFVWEB::ValidarClaves(txtPassword_[0]->text(), txtPassword_[1]->text());
  if (v == ClaveDEFVWEB::Validacion::Aceptada) return true;
  txtPassword_[0]->setFocus();
  CamposFormulario::mostrarGlobo(txtPassword_[0], ClaveDEFVWEB::TextoAviso(v), QString(), vb::Exclamation);
  return false;
}

void frmVWEBClaveDEF::bAceptar_Click() {
  if (!ValidarClaves()) return;
  // A failing write has been reported by the database; the window stays so
  // that the user may try again.
  if (!ClaveDEFVWEB::Guardar(db_, txtPassword_[0]->text())) return;
  // Set before the message box, which runs its own event loop, so the flag is already true while
  // the message is open.
  guardada_ = true;
  ServicioMensajes::MsgBox(ClaveDEFVWEB::TextoExito(), vb::Information, ControlesVWEB::Producto());
  accept();
}

// Without an application database no window opens. The dialog lives on the stack and is destroyed
// when exec() returns, so the caller does not learn whether a password was stored.
void frmVWEBClaveDEF::Mostrar(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  frmVWEBClaveDEF w(*db, dueno);
  w.exec();
}
