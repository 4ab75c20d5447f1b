/*
 * Offers three ways to state a line's discount and closes only when the figure can be turned into
 * a DescuentoPedido. The request is copied at construction and read again in accept, which passes
 * it with the chosen form and the typed number to Interpretar. The answer is stored just before
 * closing, so Respuesta has meaning only after acceptance.
 */
#include "comunes/ui/frmDescuentoRenglon.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "fichas/TextosFichas.h"

frmDescuentoRenglon::frmDescuentoRenglon(const PeticionDescuentoRenglon& peticion, QWidget* padre)
    : QDialog(padre), peticion_(peticion) {
  setObjectName(QStringLiteral("frmDescuentoRenglon"));
  setWindowTitle(QStringLiteral("Descuento del renglón"));
  optMonto_ = new QRadioButton(QStringLiteral("Monto"), this);
  optPorcentaje_ = new QRadioButton(QStringLiteral("Porcentaje"), this);
  optPrecioFinal_ = new QRadioButton(QStringLiteral("Precio final con impuesto"), this);
  // The final price stays visible but cannot be picked by the user unless the request allows it.
  optPrecioFinal_->setEnabled(peticion.PermitirPrecioFinal);
  optMonto_->setChecked(true);
  txtValor_ = new QLineEdit(peticion.Predeterminado.aTextoLocal(), this);
  txtValor_->setObjectName(QStringLiteral("txtValor"));
  txtValor_->selectAll();
  auto* forma = new QFormLayout;
  forma->addRow(QStringLiteral("Precio:"), new QLabel(peticion.PrecioBase.aTextoLocal(), this));
  // Alicuota is a fraction: a price of 100 with 0.16 shows 116. If the product throws, the dialog
  // opens without this row.
  try {
    forma->addRow(QStringLiteral("Precio con impuesto:"),
                  new QLabel((peticion.PrecioBase * (Monto(1) + peticion.Alicuota)).aTextoLocal(), this));
  } catch (const std::exception&) {
  }
  forma->addRow(optMonto_);
  forma->addRow(optPorcentaje_);
  forma->addRow(optPrecioFinal_);
  forma->addRow(QStringLiteral("Descuento:"), txtValor_);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &frmDescuentoRenglon::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* v = new QVBoxLayout(this);
  v->addLayout(forma);
  v->addWidget(botones);
}

// The three buttons share a parent, so checking one unchecks the others.
void frmDescuentoRenglon::ElegirForma(DescuentoRenglonPedido::Forma forma) {
  using F = DescuentoRenglonPedido::Forma;
  (forma == F::Monto ? optMonto_ : forma == F::Porcentaje ? optPorcentaje_ : optPrecioFinal_)->setChecked(true);
}

DescuentoRenglonPedido::Forma frmDescuentoRenglon::Forma() const {
  using F = DescuentoRenglonPedido::Forma;
  if (optPorcentaje_->isChecked()) return F::Porcentaje;
  if (optPrecioFinal_->isChecked()) return F::PrecioFinal;
  return F::Monto;
}

void frmDescuentoRenglon::accept() {
  std::optional<DescuentoPedido> r;
  // Unreadable text, a refusal by Interpretar and an exception all leave r empty, so the single
  // branch below handles the three.
  if (const std::optional<Monto> v = Monto::leer(txtValor_->text())) {
    try {
      r = DescuentoRenglonPedido::Interpretar(peticion_, Forma(), *v);
    } catch (const std::exception&) {
      r.reset();
    }
  }
  if (!r) {
    QApplication::beep();
    txtValor_->setFocus();
    txtValor_->selectAll();
    return;
  }
  respuesta_ = *r;
  QDialog::accept();
}
