/*
 * Builds a small dialog with two texts and one button, whose wording comes from
 * CuentaAdministrador. Abrir is the guarded way in, while the constructor itself checks nothing.
 */
#include "actualizacion/ui/frmClaveAdmin.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "actualizacion/CuentaAdministrador.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmClaveAdmin::frmClaveAdmin(const QString& producto, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmClaveAdmin"));
  setWindowTitle(CuentaAdministrador::TituloVentana());
  IconosForm::EstablecerIconoFormulario(this);

  lblNota = new QLabel(CuentaAdministrador::TextoNota(producto), this);
  lblNota->setObjectName(QStringLiteral("lblNota"));
  lblNota->setWordWrap(true);
  // Whether elevation is available is asked once, while the window is built; an open window does
  // not follow later changes.
  lblEstado = new QLabel(CuentaAdministrador::TextoEstadoElevacion(CuentaAdministrador::ElevacionDisponible()), this);
  lblEstado->setObjectName(QStringLiteral("lblEstado"));
  lblEstado->setWordWrap(true);

  bAceptar = new QPushButton(TablaCadenas::zelVuzazir().texto(101), this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  auto* botones = new QDialogButtonBox(this);
  botones->addButton(bAceptar, QDialogButtonBox::AcceptRole);
  connect(bAceptar, &QPushButton::clicked, this, &QDialog::accept);

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lblNota);
  capa->addWidget(lblEstado);
  capa->addWidget(botones);
  resize(440, sizeHint().height());
}

void frmClaveAdmin::Abrir(QWidget* dueno, const QString& producto) {
  if (!CuentaAdministrador::PuedeAbrir(producto)) return;
  // The window lives on the stack and exec() blocks until it closes, so it is destroyed on return
  // and never left to its parent to delete.
  frmClaveAdmin ventana(producto, dueno);
  ventana.exec();
}
