#include "seguridad/ui/frmPinAcceso.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "seguridad/CredencialesUsuario.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmPinAcceso::frmPinAcceso(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("PIN"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* etiqueta = new QLabel(QStringLiteral("PIN:"), this);
  txtPin_ = new QLineEdit(this);
  txtPin_->setObjectName(QStringLiteral("txtPin"));
  txtPin_->setEchoMode(QLineEdit::Password);
  txtPin_->setMaxLength(CredencialesUsuario::kDigitosPin);
  txtPin_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), txtPin_));
  etiqueta->setBuddy(txtPin_);
  bAceptar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bAceptar_->setEnabled(false);
  bCancelar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);

  auto* g = new QGridLayout(this);
  g->addWidget(etiqueta, 0, 0);
  g->addWidget(txtPin_, 0, 1, 1, 2);
  g->addWidget(bAceptar_, 1, 1);
  g->addWidget(bCancelar_, 1, 2);

  connect(txtPin_, &QLineEdit::textChanged, this,
          [this](const QString& t) { bAceptar_->setEnabled(t.size() == CredencialesUsuario::kDigitosPin); });
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    if (txtPin_->text().size() == CredencialesUsuario::kDigitosPin) accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmPinAcceso::Numero() const {
  return result() == QDialog::Accepted ? txtPin_->text() : QString();
}
