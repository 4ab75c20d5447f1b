#include "nucleo/ui/frmPedirLista.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "nucleo/ModeloPedirLista.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmPedirLista::frmPedirLista(ModeloPedirLista& lista, QWidget* parent) : QDialog(parent), lista_(lista) {
  setObjectName(QStringLiteral("frmPedirLista"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  const TablaCadenas& cadenas = TablaCadenas::zelVuzazir();
  setWindowTitle(cadenas.texto(kCadenaTitulo));

  lblPrompt_ = new QLabel(this);
  lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
  lblPrompt_->setWordWrap(true);
  lblPrompt_->hide();
  liValores_ = new QListWidget(this);
  liValores_->setObjectName(QStringLiteral("liValores"));
  bAceptar_ = new QPushButton(cadenas.texto(kCadenaAceptar), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(cadenas.texto(kCadenaCancelar), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(lblPrompt_);
  raiz->addWidget(liValores_, 1);
  raiz->addLayout(botones);
  resize(360, 300);

  liValores_->addItems(lista_.Textos());
  if (lista_.Seleccion() >= 0) liValores_->setCurrentRow(lista_.Seleccion());

  connect(bAceptar_, &QPushButton::clicked, this, &frmPedirLista::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmPedirLista::cancelar);
  connect(liValores_, &QListWidget::itemDoubleClicked, this, &frmPedirLista::aceptar);
}

void frmPedirLista::Caption(const QString& caption) {
  if (!caption.isEmpty()) setWindowTitle(caption);
}

void frmPedirLista::Prompt(const QString& texto) {
  lblPrompt_->setText(texto);
  // An empty prompt takes no room.
  lblPrompt_->setVisible(!texto.isEmpty());
}

void frmPedirLista::PermitirCancelar(bool permitir) { bCancelar_->setEnabled(permitir); }

void frmPedirLista::ActivarTouch() {
  QFont f = liValores_->font();
  f.setPointSize(14);
  liValores_->setFont(f);
  for (QPushButton* b : {bAceptar_, bCancelar_}) b->setMinimumHeight(b->sizeHint().height() + 240 / 15);
}

void frmPedirLista::aceptar() {
  lista_.Seleccionar(liValores_->currentRow());
  terminando_ = true;
  QDialog::accept();
  terminando_ = false;
}

void frmPedirLista::cancelar() {
  seCancelo_ = true;
  terminando_ = true;
  QDialog::reject();
  terminando_ = false;
}

void frmPedirLista::reject() {
  // Esc is the cancel button's key: nothing while it is disabled.
  if (bCancelar_->isEnabled()) cancelar();
}

void frmPedirLista::closeEvent(QCloseEvent* e) {
  // Ending through a button may close the window too: the button decided.
  if (terminando_) {
    e->accept();
    return;
  }
  if (bCancelar_->isEnabled())
    cancelar();
  else
    aceptar();
  e->accept();
}
