/*
 * Asks for one whole number in a text box and hands it back through Valor. After each edit the
 * text is checked against the box's validator, and the Ok button is switched on or off by the
 * result.
 */
#include "ui/frmDescuentoGlobal.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

frmDescuentoGlobal::frmDescuentoGlobal(qint32 valor, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDescuentoGlobal"));
  setWindowTitle(QStringLiteral("Descuento global"));
  txtDescuento_ = new QLineEdit(QString::number(valor), this);
  txtDescuento_->setObjectName(QStringLiteral("txtDescuento"));
  // Digits only: a grouping separator or a decimal would not be a whole percentage.
  txtDescuento_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,3}")), txtDescuento_));
  // With the old value selected, the first digit typed replaces it: 10 becomes 5, not 105.
  txtDescuento_->selectAll();
  auto* forma = new QFormLayout;
  forma->addRow(QStringLiteral("Descuento (%):"), txtDescuento_);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // An empty box is no percentage.
  connect(txtDescuento_, &QLineEdit::textChanged, this,
          [this, botones] { botones->button(QDialogButtonBox::Ok)->setEnabled(txtDescuento_->hasAcceptableInput()); });
  auto* v = new QVBoxLayout(this);
  v->addLayout(forma);
  v->addWidget(botones);
}

// Reads the box at the time of the call, also after a cancel, so check the dialog's result first.
// Text that is no number gives 0, and leading zeros drop out: "015" gives 15.
qint32 frmDescuentoGlobal::Valor() const { return txtDescuento_->text().toInt(); }
