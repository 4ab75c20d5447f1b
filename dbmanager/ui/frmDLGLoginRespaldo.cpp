#include "ui/frmDLGLoginRespaldo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CadenasDBCnxManager.h"
#include "ui/SeleccionTexto.h"

frmDLGLoginRespaldo::frmDLGLoginRespaldo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CadenasDBCnxManager::texto(35101));
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));
  auto* pLlave = new QLabel(this);
  pLlave->setObjectName(QStringLiteral("pLlave"));
  pLlave->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-password"), QIcon::fromTheme(QStringLiteral("password-copy")))
                        .pixmap(48, 48));
  pLlave->setFixedSize(48, 48);
  auto* label3 = new QLabel(QStringLiteral("Favor introduzca el nombre de usuario y contraseña del usuario que creó "
                                           "este archivo de respaldo. O bien, el nombre de usuario y contraseña "
                                           "establecidos en el Icono de creación de archivos de respaldo:"),
                            this);
  label3->setWordWrap(true);
  txtUserName_ = new QLineEdit(this);
  txtUserName_->setObjectName(QStringLiteral("txtUserName"));
  txtPassword_ = new QLineEdit(this);
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  txtPassword_->setEchoMode(QLineEdit::Password);
  bAceptar_ = new QPushButton(CadenasDBCnxManager::texto(101), this);
  bCancelar_ = new QPushButton(CadenasDBCnxManager::texto(102), this);
  bAceptar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(pLlave, 0, 0, 3, 1, Qt::AlignTop);
  rejilla->addWidget(label3, 0, 1, 1, 2);
  rejilla->addWidget(new QLabel(CadenasDBCnxManager::texto(35115), this), 1, 1);
  rejilla->addWidget(txtUserName_, 1, 2);
  rejilla->addWidget(new QLabel(CadenasDBCnxManager::texto(35103), this), 2, 1);
  rejilla->addWidget(txtPassword_, 2, 2);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  rejilla->addLayout(botones, 3, 0, 1, 3);

  SeleccionTexto::SeleccionarAlEntrar(txtUserName_);
  SeleccionTexto::SeleccionarAlEntrar(txtPassword_);
  txtUserName_->installEventFilter(this);
  txtPassword_->installEventFilter(this);
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    cancelado_ = false;
    accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    cancelado_ = true;
    QDialog::reject();
  });
  txtUserName_->clear();
}

bool frmDLGLoginRespaldo::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (o == txtUserName_) {
        // Enter moves on like Tab.
        txtPassword_->setFocus(Qt::TabFocusReason);
        return true;
      }
      if (o == txtPassword_) {
        // Enter accepts only once a user name is there.
        if (!txtUserName_->text().isEmpty()) bAceptar_->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmDLGLoginRespaldo::reject() {
  // The close box and Escape mean "no credentials".
  cancelado_ = true;
  QDialog::reject();
}
