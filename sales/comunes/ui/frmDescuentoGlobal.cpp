/*
 * Asks for a percentage in a modal dialog, typed or pressed on a numeric pad. Key presses reach
 * eventFilter first, which steps the value, writes the separator, or refuses the key through
 * Admite and Rehusar. Leer turns the text into a number for the checks, the steps and the result,
 * and Texto does the reverse; both depend on separador_, so it must be set before any text is
 * written. The limit of 100 is applied by ValidarCampo, on leaving the field and on accepting, and
 * not while typing.
 */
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

#include "campos/AjustesCampos.h"
#include "nucleo/Core.h"
#include "comunes/ui/TecladoNumericoPos.h"

frmDescuentoGlobal::frmDescuentoGlobal(const Monto& valor, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDescuentoGlobal"));
  setWindowTitle(Core::CargarTextoRecurso(35186));
  // The separator the pad's key types, so the key and the keyboard agree.
  separador_ = AjustesCampos::regionales().sSepDecimal;
  // With an empty separator Texto would drop the point, turning 7.5 into 75.
  if (separador_.isEmpty()) separador_ = QStringLiteral(".");
  txtDescuento_ = new QLineEdit(Texto(valor), this);
  txtDescuento_->setObjectName(QStringLiteral("txtDescuento"));
  // No grouping: a percentage never reaches a thousand. A pasted text is held
  // to the same shape as a typed one.
  txtDescuento_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,3}(") + QRegularExpression::escape(separador_) +
                         QStringLiteral("[0-9]{0,%1})?").arg(kDecimales)),
      txtDescuento_));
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
  // QDialog::accept is virtual, so this connection runs the override below with its check.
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

QString frmDescuentoGlobal::MensajeTeclaRehusada() const {
  return QString::fromUtf8("El descuento es un porcentaje de 0 a 100, con hasta dos decimales (por ejemplo, 7") +
         separador_ + QStringLiteral("5).");
}

// Any point in the number's text becomes separador_, so with a comma 7.5 is shown as "7,5".
QString frmDescuentoGlobal::Texto(const Monto& m) const {
  QString t = m.toString();
  t.replace(QLatin1Char('.'), separador_);
  return t;
}

// With a comma as separator, ",5" is read as 0.5 and "7," as 7, while "," and blank text give no
// value.
std::optional<Monto> frmDescuentoGlobal::Leer() const {
  QString t = txtDescuento_->text().trimmed();
  t.replace(separador_, QStringLiteral("."));
  // "7," is seven; a lone separator is no number.
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  // This must follow the chop: in the other order a lone separator would become "0." and then "0",
  // and pass as a real zero.
  if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
  if (t.isEmpty()) return std::nullopt;
  return Monto::leerInvariante(t);
}

// Can be called at any time: text that is no number counts as a default Monto, and the result is
// held between that and kMaximo even if ValidarCampo has not run.
Monto frmDescuentoGlobal::Valor() const {
  const Monto v = Leer().value_or(Monto());
  return std::clamp(v, Monto(), Monto(kMaximo));
}

// Builds the text the key would produce and tests its shape, not its size. With a comma, "12,5"
// takes another 5 and becomes "12,55", but a further digit or a second comma is refused. "999"
// passes here and is lowered to 100 later.
bool frmDescuentoGlobal::Admite(const QString& insertado) const {
  QString t = txtDescuento_->text();
  int desde = txtDescuento_->cursorPosition();
  // Typing replaces the selection, so it is removed first; otherwise a full field with all its
  // text selected would refuse every digit.
  if (txtDescuento_->hasSelectedText()) {
    desde = txtDescuento_->selectionStart();
    t.remove(desde, txtDescuento_->selectedText().size());
  }
  t.insert(desde, insertado);
  const QRegularExpression forma(QStringLiteral("^[0-9]{0,3}(") + QRegularExpression::escape(separador_) +
                                 QStringLiteral("[0-9]{0,%1})?$").arg(kDecimales));
  return forma.match(t).hasMatch();
}

void frmDescuentoGlobal::Rehusar() {
  QApplication::beep();
  QToolTip::showText(txtDescuento_->mapToGlobal(QPoint(0, txtDescuento_->height())), MensajeTeclaRehusada(),
                     txtDescuento_);
}

void frmDescuentoGlobal::Paso(int delta) {
  // What is not a number steps to 1 either way.
  Monto n = Leer().value_or(Monto(delta > 0 ? 0 : 2)) + Monto(delta);
  // Fractions survive a step until they meet a limit: 99.5 stepped up gives 100.5, which beeps and
  // becomes 100, and 0.5 stepped down becomes 0.
  if (n < Monto() || n > Monto(kMaximo)) {
    QApplication::beep();
    n = std::clamp(n, Monto(), Monto(kMaximo));
  }
  txtDescuento_->setText(Texto(n));
  txtDescuento_->selectAll();
}

bool frmDescuentoGlobal::ValidarCampo() {
  const std::optional<Monto> n = Leer();
  if (!n) {
    txtDescuento_->setFocus();
    QToolTip::showText(txtDescuento_->mapToGlobal(QPoint(0, txtDescuento_->height())), MensajeNumeroInvalido(),
                       txtDescuento_);
    return false;
  }
  // Only the upper limit is tested, since the accepted shape has no minus sign. The corrected
  // value still counts as valid, so accept goes on with 100.
  if (*n > Monto(kMaximo)) {
    QApplication::beep();
    txtDescuento_->setText(Texto(Monto(kMaximo)));
  }
  return true;
}

// aceptado_ is set only after the check, so vAceptar stays false while the field holds no number.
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
    // Keys with no printable character, such as Backspace, Enter and the arrows, skip this block
    // and keep their normal effect.
    if (t.size() == 1 && t.front().isPrint()) {
      const QChar c = t.front();
      // A point or a comma, from the keyboard, its keypad or the pad, is
      // the decimal separator, written as the locale writes it.
      const bool separador = c == u'.' || c == u',' || t == separador_;
      const QString insertado = separador ? separador_ : t;
      if ((!c.isDigit() && !separador) || !Admite(insertado)) {
        Rehusar();
        return true;
      }
      // The separator is inserted by hand because the key may have been the other sign; the event
      // is then consumed so that it is not typed twice. Digits go on to the line edit itself.
      if (separador) {
        txtDescuento_->insert(separador_);
        return true;
      }
    }
  }
  // Focus lost to a popup, such as the field's context menu, is not a move out of the field, and
  // nothing is checked while the dialog is not visible.
  if (objeto == txtDescuento_ && evento->type() == QEvent::FocusOut && isVisible() &&
      static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
    // Cancel may always be pressed; any other move out of the field is checked.
    QWidget* destino = QApplication::focusWidget();
    auto* cancelar = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    if (destino != cancelar) ValidarCampo();
  }
  return QDialog::eventFilter(objeto, evento);
}
