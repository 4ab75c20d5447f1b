/*
 * Shows a refused permission and tries to grant it with the password of user DEF. PrepararForm
 * must come first: it stores the user, permission and module that bAceptar_Click later hands to
 * Seguridad together with the typed password. The result is kept for the caller and also decides
 * the dialog's return code.
 */
#include "seguridad/ui/frmNuevoPermiso.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmNuevoPermiso::frmNuevoPermiso(Seguridad& seguridad, QWidget* parent) : QDialog(parent), seguridad_(seguridad) {
  setObjectName(QStringLiteral("frmNuevoPermiso"));
  setWindowTitle(QStringLiteral("Conceder Nuevo Permiso"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  lbTitulo_ = new QLabel(this);
  lbTitulo_->setObjectName(QStringLiteral("lbTitulo"));
  lbTitulo_->setWordWrap(true);
  // Plain text keeps Qt from reading markup in the request: a name holding "<b>" shows as typed.
  lbTitulo_->setTextFormat(Qt::PlainText);
  auto* etiqueta = new QLabel(QStringLiteral("Contraseña Usuario DEF:"), this);
  txtContrasena_ = new QLineEdit(this);
  txtContrasena_->setObjectName(QStringLiteral("txtContrasena"));
  txtContrasena_->setEchoMode(QLineEdit::Password);
  etiqueta->setBuddy(txtContrasena_);
  bAceptar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Without auto-default, Cancel does not take over Enter when it gets the focus; Accept stays the
  // default button.
  bCancelar_->setAutoDefault(false);

  auto* g = new QGridLayout(this);
  g->addWidget(lbTitulo_, 0, 0, 1, 3);
  g->addWidget(etiqueta, 1, 0);
  g->addWidget(txtContrasena_, 1, 1, 1, 2);
  g->addWidget(bAceptar_, 2, 1);
  g->addWidget(bCancelar_, 2, 2);
  setMinimumWidth(420);

  connect(bAceptar_, &QPushButton::clicked, this, &frmNuevoPermiso::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

frmNuevoPermiso::~frmNuevoPermiso() { txtContrasena_->clear(); }

bool frmNuevoPermiso::PrepararForm(const QString& Usuario, qint32 Permiso, const QString& Modulo) {
  usuario_ = Usuario;
  permiso_ = Permiso;
  modulo_ = Modulo;
  QString grupo;
  QString texto;
  if (!seguridad_.PrepararNuevoPermiso(Usuario, Permiso, Modulo, grupo, texto)) return false;
  lbTitulo_->setText(texto);
  return true;
}

// An empty box does nothing: the window stays open and resultado_ stays unset. The password is
// copied before the box is cleared, since clearing first would send an empty one.
void frmNuevoPermiso::bAceptar_Click() {
  if (txtContrasena_->text().isEmpty()) return;
  const QString clave = txtContrasena_->text();
  txtContrasena_->clear();
  // The password is checked before anything is begun; a wrong one is told
  // while the window is still up, and closes it all the same.
  resultado_ = seguridad_.ConcederPermisoConClaveDEF(usuario_, permiso_, modulo_, clave);
  done(*resultado_ == Seguridad::ResultadoConcesion::Concedido ? QDialog::Accepted : QDialog::Rejected);
}
