#include "catalogo/ui/FilaCategoriaInstalacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

FilaCategoriaInstalacion::FilaCategoriaInstalacion(int indice, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FilaCategoria_%1").arg(indice));
  // Adds the row index to a base name: with indice 3, "cmbCat" becomes "cmbCat_3".
  auto nombre = [indice](const char* base) { return QString::fromLatin1(base) + QStringLiteral("_%1").arg(indice); };
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 4, 0, 8);
  g->setVerticalSpacing(4);
  etiq_ = new QLabel;
  etiq_->setObjectName(nombre("Etiq"));
  QFont negrita = etiq_->font();
  negrita.setBold(true);
  etiq_->setFont(negrita);
  combo_ = new QComboBox;
  combo_->setObjectName(nombre("cmbCat"));
  // Fixed widths keep the columns of every row under each other.
  combo_->setFixedWidth(340);
  lCant_ = new QLabel;
  lCant_->setObjectName(nombre("lCant"));
  x_ = new QLineEdit;
  x_->setObjectName(nombre("txtX"));
  y_ = new QLineEdit;
  y_->setObjectName(nombre("txtY"));
  for (QLineEdit* e : {x_, y_}) {
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(70);
  }
  // Hiding the second quantity box must not close up its column, or the controls to its right
  // would shift out of line with the other rows.
  QSizePolicy reservado = y_->sizePolicy();
  reservado.setRetainSizeWhenHidden(true);
  y_->setSizePolicy(reservado);
  lPres_ = new QLabel(QStringLiteral("Pres"));
  lPres_->setObjectName(nombre("lPres"));
  chkPres_ = new QCheckBox;
  chkPres_->setObjectName(nombre("chkPres"));
  chkPres_->setToolTip(QStringLiteral("Mostrar en Presupuesto"));
  // A read-only box would still take the focus; NoFocus makes Tab and clicks pass over the
  // amounts.
  auto importe = [&](const char* base) {
    auto* e = new QLineEdit;
    e->setObjectName(nombre(base));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(100);
    return e;
  };
  precio_ = importe("txtPrecioU");
  unidades_ = importe("txtUnidades");
  total_ = importe("txtPrecioTotal");
  chk_ = new QCheckBox;
  chk_->setObjectName(nombre("chk"));
  chk_->setToolTip(QStringLiteral("Incluir esta opción"));

  g->addWidget(etiq_, 0, 0);
  g->addWidget(lCant_, 0, 1, 1, 2);
  g->addWidget(lPres_, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("Precio Unitario:")), 0, 4);
  g->addWidget(new QLabel(QStringLiteral("Unidad(es):")), 0, 5);
  g->addWidget(new QLabel(QStringLiteral("Precio Total:")), 0, 6);
  g->addWidget(combo_, 1, 0);
  g->addWidget(x_, 1, 1);
  g->addWidget(y_, 1, 2);
  g->addWidget(chkPres_, 1, 3, Qt::AlignCenter);
  g->addWidget(precio_, 1, 4);
  g->addWidget(unidades_, 1, 5);
  g->addWidget(total_, 1, 6);
  g->addWidget(chk_, 1, 7);
  // Column 8 holds nothing and takes the spare width, so the columns before it stay packed to the
  // left.
  g->setColumnStretch(8, 1);
}
