/*
 * Shows a prompt with one amount to edit and lets Aceptar be pressed only while the edited text
 * reads as an amount. Valor parses the field anew at each call, so it serves both the button's
 * state and the caller's result.
 */
#include "comunes/ui/frmMontoVenta.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fichas/TextosFichas.h"

frmMontoVenta::frmMontoVenta(const QString& texto, const Monto& valor, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMontoVenta"));
  setWindowTitle(TextosFichas::producto());
  auto* etiqueta = new QLabel(texto, this);
  etiqueta->setWordWrap(true);
  txtMonto_ = new QLineEdit(valor.aTextoLocal(), this);
  txtMonto_->setObjectName(QStringLiteral("txtMonto"));
  txtMonto_->selectAll();
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  aceptar_ = botones->button(QDialogButtonBox::Ok);
  aceptar_->setText(QStringLiteral("Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected after the starting text is set, so the check first runs when the text changes.
  // Clearing the field disables the button if Monto::leer finds no amount in it.
  connect(txtMonto_, &QLineEdit::textChanged, this, [this] { aceptar_->setEnabled(Valor().has_value()); });
  auto* v = new QVBoxLayout(this);
  v->addWidget(etiqueta);
  v->addWidget(txtMonto_);
  v->addWidget(botones);
}

std::optional<Monto> frmMontoVenta::Valor() const { return Monto::leer(txtMonto_->text()); }
