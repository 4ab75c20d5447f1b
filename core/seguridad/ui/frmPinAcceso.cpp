#include "seguridad/ui/frmPinAcceso.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "seguridad/CredencialesUsuario.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// What may stand in the box: the ASCII digits of `texto`, at most five
// (other characters of a paste are dropped, never read as digits).
QString soloDigitos(const QString& texto) {
  QString r;
  for (const QChar c : texto) {
    if (c.unicode() >= u'0' && c.unicode() <= u'9') r += c;
    if (r.size() == CredencialesUsuario::kDigitosPin) break;
  }
  return r;
}
}  // namespace

frmPinAcceso::frmPinAcceso(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Ingresar PIN"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  txtPin_ = new QLineEdit(this);
  txtPin_->setObjectName(QStringLiteral("txtPin"));
  txtPin_->setEchoMode(QLineEdit::Password);
  txtPin_->setAlignment(Qt::AlignCenter);
  // No length limit on the box itself: it would cut a paste before its
  // digits are picked out; the filter keeps five at most.
  txtPin_->setContextMenuPolicy(Qt::NoContextMenu);

  auto* g = new QGridLayout(this);
  g->addWidget(txtPin_, 0, 0, 1, 3);
  for (int i = 0; i < 10; ++i) {
    auto* b = new QPushButton(QString::number(i), this);
    b->setObjectName(QStringLiteral("bNumero%1").arg(i));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(64, 56);
    bNumero_[static_cast<size_t>(i)] = b;
    // 1 2 3 / 4 5 6 / 7 8 9, and 0 at the bottom left.
    if (i == 0)
      g->addWidget(b, 4, 0);
    else
      g->addWidget(b, 1 + (i - 1) / 3, (i - 1) % 3);
    connect(b, &QPushButton::clicked, this, [this, i] { agregarDigito(i); });
  }
  bBorrar_ = new QPushButton(this);
  bBorrar_->setObjectName(QStringLiteral("bBorrar"));
  bBorrar_->setAutoDefault(false);
  bBorrar_->setFocusPolicy(Qt::NoFocus);
  g->addWidget(bBorrar_, 4, 1, 1, 2);
  connect(bBorrar_, &QPushButton::clicked, this, &frmPinAcceso::bBorrar_Click);
  connect(txtPin_, &QLineEdit::textChanged, this, &frmPinAcceso::textoCambiado);
  actualizarBotonBorrar();
}

void frmPinAcceso::agregarDigito(int digito) { txtPin_->setText(txtPin_->text() + QString::number(digito)); }

void frmPinAcceso::textoCambiado(const QString& texto) {
  if (limpiando_) return;
  const QString limpio = soloDigitos(texto);
  if (limpio != texto) {
    limpiando_ = true;
    txtPin_->setText(limpio);
    limpiando_ = false;
  }
  actualizarBotonBorrar();
  if (limpio.size() == CredencialesUsuario::kDigitosPin) accept();
}

void frmPinAcceso::bBorrar_Click() {
  const QString t = txtPin_->text();
  if (t.isEmpty()) {
    reject();
    return;
  }
  txtPin_->setText(t.left(t.size() - 1));
}

void frmPinAcceso::actualizarBotonBorrar() {
  const bool vacio = txtPin_->text().isEmpty();
  bBorrar_->setText(vacio ? QStringLiteral("Cancelar") : QStringLiteral("Borrar"));
}

QString frmPinAcceso::Numero() const { return SeAcepto() ? txtPin_->text() : QString(); }

void frmPinAcceso::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && !txtPin_->text().isEmpty()) {
    e->accept();
    return;
  }
  // Enter never accepts a PIN.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
