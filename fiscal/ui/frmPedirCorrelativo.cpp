#include "ui/frmPedirCorrelativo.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

QSpinBox* cajaEntera(qint32 valor) {
  auto* c = new QSpinBox;
  c->setRange(0, std::numeric_limits<qint32>::max());
  c->setButtonSymbols(QAbstractSpinBox::NoButtons);
  c->setValue(valor);
  return c;
}

}  // namespace

frmPedirCorrelativo::frmPedirCorrelativo(const DatosPedirCorrelativo& datos, QWidget* parent)
    : QDialog(parent), datos_(datos) {
  setObjectName(QStringLiteral("frmPedirCorrelativo"));
  setWindowTitle(QStringLiteral("Introducir Correlativo"));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  l->addLayout(g);

  auto* lNumero = new QLabel(QStringLiteral("Número de documento:"));
  prefijo_ = new QLineEdit(datos.Prefijo);
  prefijo_->setObjectName(QStringLiteral("txtSerie0"));
  prefijo_->setMaxLength(20);
  numero_ = cajaEntera(datos.Numero);
  numero_->setObjectName(QStringLiteral("txtMonto0"));
  g->addWidget(lNumero, 0, 0);
  g->addWidget(prefijo_, 0, 1);
  g->addWidget(numero_, 0, 2);

  auto* lControl = new QLabel(QStringLiteral("Número de control:"));
  prefijoControl_ = new QLineEdit(datos.PrefijoControl);
  prefijoControl_->setObjectName(QStringLiteral("txtSerie1"));
  prefijoControl_->setMaxLength(20);
  control_ = cajaEntera(datos.NumeroControl);
  control_->setObjectName(QStringLiteral("txtMonto1"));
  g->addWidget(lControl, 1, 0);
  g->addWidget(prefijoControl_, 1, 1);
  g->addWidget(control_, 1, 2);

  for (QWidget* w : {static_cast<QWidget*>(lNumero), static_cast<QWidget*>(prefijo_), static_cast<QWidget*>(numero_)})
    w->setEnabled(datos.NumeroHabilitado);
  for (QWidget* w :
       {static_cast<QWidget*>(lControl), static_cast<QWidget*>(prefijoControl_), static_cast<QWidget*>(control_)})
    w->setEnabled(datos.ControlHabilitado);
  // The prefix box takes the tab stop only when the series has a prefix;
  // the control prefix never does.
  prefijo_->setFocusPolicy(datos.Prefijo.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
  prefijoControl_->setFocusPolicy(Qt::ClickFocus);

  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(botones);
  (datos.NumeroHabilitado ? numero_ : control_)->setFocus(Qt::OtherFocusReason);
}

DatosPedirCorrelativo frmPedirCorrelativo::Datos() const {
  DatosPedirCorrelativo d = datos_;
  d.Numero = numero_->value();
  d.Prefijo = prefijo_->text().trimmed();
  d.NumeroControl = control_->value();
  d.PrefijoControl = prefijoControl_->text().trimmed();
  return d;
}
