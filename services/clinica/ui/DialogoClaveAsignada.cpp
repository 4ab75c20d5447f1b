/*
 * Builds a small dialog that takes an optional key, and keeps in aceptado_ whether it was assigned
 * or cancelled with the buttons. The key is normalised when the box is left, when it is accepted
 * and when it is read through Clave(), so callers get the same form on each path. An empty key is
 * not refused.
 */
#include "clinica/ui/DialogoClaveAsignada.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clinica/ClavesAseguradora.h"
#include "ui/ventanas/IconosForm.h"

DialogoClaveAsignada::DialogoClaveAsignada(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAseguradorasAsignar"));
  setWindowTitle(QStringLiteral("Asignar Cobertura"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  auto* texto = new QLabel(QStringLiteral("Introduzca la clave asignada por la empresa aseguradora. (Opcional)"));
  texto->setWordWrap(true);
  raiz->addWidget(texto);
  auto* fila = new QHBoxLayout;
  auto* rotulo = new QLabel(QStringLiteral("Clave:"));
  clave_ = new QLineEdit;
  clave_->setObjectName(QStringLiteral("txtClave"));
  // The limit holds for the text the handlers below put back as well as for typing.
  clave_->setMaxLength(50);
  rotulo->setBuddy(clave_);
  fila->addWidget(rotulo);
  fila->addWidget(clave_, 1);
  raiz->addLayout(fila);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  asignar_ = new QPushButton(QStringLiteral("&Asignar"));
  asignar_->setObjectName(QStringLiteral("bAsignar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // In a QDialog an auto-default button can be pressed by Enter from the box; with this off, Enter
  // just moves the focus as connected below.
  asignar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);
  botones->addWidget(asignar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  // Enter in the box moves on to "&Asignar"; leaving it normalises it.
  connect(clave_, &QLineEdit::returnPressed, this, [this] { asignar_->setFocus(Qt::TabFocusReason); });
  // Setting the text from code does not emit editingFinished, so this handler does not call
  // itself.
  connect(clave_, &QLineEdit::editingFinished, this,
          [this] { clave_->setText(ClavesAseguradora::NormalizarClave(clave_->text())); });
  connect(asignar_, &QPushButton::clicked, this, [this] {
    // Repeated here because a click does not take the focus from the box on every platform, and
    // editingFinished may not have run.
    clave_->setText(ClavesAseguradora::NormalizarClave(clave_->text()));
    aceptado_ = true;
    accept();
  });
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    aceptado_ = false;
    reject();
  });
  resize(420, 140);
}

// Reads the box itself, so it works after the dialog has closed for as long as the object exists.
QString DialogoClaveAsignada::Clave() const { return ClavesAseguradora::NormalizarClave(clave_->text()); }
