#include "comunes/ui/frmDescuentoGlobal.h"

#include <algorithm>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QVBoxLayout>

#include "nucleo/Core.h"
#include "comunes/ui/TecladoNumericoPos.h"

frmDescuentoGlobal::frmDescuentoGlobal(qint32 valor, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDescuentoGlobal"));
  setWindowTitle(Core::CargarTextoRecurso(35186));
  txtDescuento_ = new QLineEdit(QString::number(valor), this);
  txtDescuento_->setObjectName(QStringLiteral("txtDescuento"));
  // Digits only: a grouping separator or a decimal would not be a whole percentage.
  txtDescuento_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,3}")), txtDescuento_));
  txtDescuento_->selectAll();
  txtDescuento_->installEventFilter(this);
  auto* forma = new QFormLayout;
  forma->addRow(Core::CargarTextoRecurso(35189), txtDescuento_);
  auto* marco = new QGroupBox(Core::CargarTextoRecurso(35191), this);
  auto* nota = new QLabel(Core::CargarTextoRecurso(35190), marco);
  nota->setWordWrap(true);
  (new QVBoxLayout(marco))->addWidget(nota);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  bAceptar_ = botones->button(QDialogButtonBox::Ok);
  bAceptar_->setText(Core::CargarTextoRecurso(101));
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(Core::CargarTextoRecurso(102));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Cancel sits next to the pad, Accept to its left.
  botones->setCenterButtons(false);
  auto* v = new QVBoxLayout;
  v->addLayout(forma);
  v->addWidget(marco);
  v->addWidget(botones);
  teclado_ = new TecladoNumericoPos(this);
  teclado_->Preparar();
  teclado_->RegistrarFoco(txtDescuento_, TecladoNumericoPos::kTipoTexto, true);
  teclado_->show();
  auto* h = new QHBoxLayout(this);
  h->addLayout(v, 1);
  h->addWidget(teclado_);
}

qint32 frmDescuentoGlobal::Valor() const { return txtDescuento_->text().toInt(); }

void frmDescuentoGlobal::Paso(int delta) {
  bool ok = false;
  int n = txtDescuento_->text().toInt(&ok);
  // What is not a number steps to 1 either way.
  if (!ok) n = delta > 0 ? 0 : 2;
  n += delta;
  if (n < 0 || n > kMaximo) {
    QApplication::beep();
    n = std::clamp(n, 0, kMaximo);
  }
  txtDescuento_->setText(QString::number(n));
  txtDescuento_->selectAll();
}

bool frmDescuentoGlobal::ValidarCampo() {
  bool ok = false;
  const int n = txtDescuento_->text().toInt(&ok);
  if (!ok) {
    txtDescuento_->setFocus();
    QToolTip::showText(txtDescuento_->mapToGlobal(QPoint(0, txtDescuento_->height())), MensajeNumeroInvalido(),
                       txtDescuento_);
    return false;
  }
  if (n > kMaximo) {
    QApplication::beep();
    txtDescuento_->setText(QString::number(kMaximo));
  }
  return true;
}

void frmDescuentoGlobal::accept() {
  if (!ValidarCampo()) return;
  aceptado_ = true;
  QDialog::accept();
}

bool frmDescuentoGlobal::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtDescuento_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
      Paso(k->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
    const QString t = k->text();
    // A printable character other than a digit is refused aloud.
    if (t.size() == 1 && t.front().isPrint() && !t.front().isDigit()) {
      QApplication::beep();
      return true;
    }
  }
  if (objeto == txtDescuento_ && evento->type() == QEvent::FocusOut && isVisible() &&
      static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
    // Cancel may always be pressed; any other move out of the field is checked.
    QWidget* destino = QApplication::focusWidget();
    auto* cancelar = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    if (destino != cancelar) ValidarCampo();
  }
  return QDialog::eventFilter(objeto, evento);
}
