#include "ui/frmUsuarioAdmin.h"

#include "sistema/EjecucionAdministrador.h"
#include "texto/TablaCadenas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmUsuarioAdmin::frmUsuarioAdmin(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUsuarioAdmin"));
  setWindowTitle(QStringLiteral("Ejecutar como Administrador"));
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));

  Label3 = new QLabel(EjecucionAdministrador::motivoSinCredenciales(), this);
  Label3->setWordWrap(true);
  bAceptar = new QPushButton(TablaCadenas::zelVuzazir().texto(101), this);
  bCancelar = new QPushButton(TablaCadenas::zelVuzazir().texto(102), this);
  // No default button, as before: Enter must not start an installer by accident.
  bAceptar->setAutoDefault(false);
  bCancelar->setAutoDefault(false);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bCancelar);
  auto* v = new QVBoxLayout(this);
  v->addWidget(Label3);
  v->addLayout(botones);

  connect(bAceptar, &QPushButton::clicked, this, [this] {
    cancelado_ = false;
    accept();
  });
  connect(bCancelar, &QPushButton::clicked, this, &frmUsuarioAdmin::reject);
}

void frmUsuarioAdmin::reject() {
  cancelado_ = true;
  QDialog::reject();
}
