/*
 * Shows a small dialog that asks for one amount and hands it back as a MontoTecleado. Valor is the
 * one place the text is parsed: the constructor uses it for the accept button's first state, each
 * edit uses it again, and callers read the answer through it. So the button and the answer cannot
 * disagree.
 */
#include "comunes/ui/frmPedirMontoDocumento.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "fichas/TextosFichas.h"

frmPedirMontoDocumento::frmPedirMontoDocumento(const PeticionMonto& peticion, QWidget* padre)
    : QDialog(padre), peticion_(peticion) {
  setObjectName(QStringLiteral("frmPedirMonto"));
  setWindowTitle(peticion.Titulo.isEmpty() ? TextosFichas::producto() : peticion.Titulo);
  auto* prompt = new QLabel(peticion.Prompt, this);
  prompt->setObjectName(QStringLiteral("lblPrompt"));
  prompt->setWordWrap(true);
  // Whole-number mode drops the fraction of the suggested amount, so 12.75 is offered as 12;
  // otherwise it is written in local format, because Valor reads the text back by locale.
  const QString inicial = peticion.ModoEntero
                              ? QString::number(peticion.MontoPredeterminado.diezmilesimas() / Monto::kEscala)
                              : peticion.MontoPredeterminado.aTextoLocal();
  txtMonto_ = new QLineEdit(inicial, this);
  txtMonto_->setObjectName(QStringLiteral("txtMonto"));
  txtMonto_->selectAll();
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  aceptar_ = botones->button(QDialogButtonBox::Ok);
  aceptar_->setText(QStringLiteral("Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(txtMonto_, &QLineEdit::textChanged, this, [this] { aceptar_->setEnabled(Valor().has_value()); });
  // The starting text was set before textChanged was connected, so the first state is worked out
  // here.
  aceptar_->setEnabled(Valor().has_value());
  auto* v = new QVBoxLayout(this);
  v->addWidget(prompt);
  if (!peticion.Etiqueta.isEmpty()) v->addWidget(new QLabel(peticion.Etiqueta, this));
  v->addWidget(txtMonto_);
  v->addWidget(botones);
}

std::optional<MontoTecleado> frmPedirMontoDocumento::Valor() const {
  // peticion_ is the dialog's own copy, so these options outlive the request passed in.
  return MontoTecleado::Leer(txtMonto_->text(), QLocale(), peticion_.PermitirPorcentaje, peticion_.PermitirTotal,
                             peticion_.ModoEntero);
}
