#include "ui/ventanas/frmMensaje.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "texto/TablaCadenas.h"
#include "ui/PulsacionesVentana.h"
#include "ui/ventanas/IconosForm.h"
#include "ventanas/TextoMensaje.h"

namespace {
constexpr int kCadenaMensaje = 35522;
}

int frmMensaje::Margen() { return (800 + 7) / 15; }
QSize frmMensaje::TamanoDisenado() { return {480, 240}; }

frmMensaje::frmMensaje(QWidget* parent) : QDialog(parent) {
  QFont f(QStringLiteral("Courier New"), 9);
  f.setStyleHint(QFont::Monospace);
  setFont(f);
  setWindowTitle(TablaCadenas::zelVuzazir().texto(kCadenaMensaje));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  txt_ = new QPlainTextEdit(this);
  txt_->setObjectName(QStringLiteral("txtMensaje"));
  txt_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt_->installEventFilter(this);
  pulsaciones_ = new PulsacionesVentana(this);
  resize(TamanoDisenado());
  txt_->setGeometry(rect());
}

void frmMensaje::SetMensaje(const QString& mensaje, const QString& titulo) {
  const QString sangrado = TextoMensaje::Sangrar(mensaje);
  // The box shows lines split at line feeds; CR-LF is the callers' line end.
  QString mostrado = sangrado;
  mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!mensaje.isEmpty()) {
    const QRect r = QFontMetrics(font()).boundingRect(QRect(), Qt::TextExpandTabs, mostrado);
    resize(r.width() + Margen(), r.height() + Margen());
    // A hidden window gets its resize event only when shown.
    txt_->setGeometry(rect());
  }
  if (!titulo.isEmpty()) setWindowTitle(titulo);
  txt_->setPlainText(mostrado);
}

void frmMensaje::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  txt_->setGeometry(rect());
}

bool frmMensaje::teclaCierra(QEvent* e) {
  if (e->type() != QEvent::KeyRelease) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  if (k != Qt::Key_Escape && k != Qt::Key_Return && k != Qt::Key_Enter) return false;
  // The Enter that opened the message in another window is released here:
  // only a key pressed while the message is up closes it.
  if (!pulsaciones_->soltadaAqui(static_cast<QKeyEvent*>(e))) return false;
  hide();
  return true;
}

void frmMensaje::keyReleaseEvent(QKeyEvent* e) {
  if (!teclaCierra(e)) QDialog::keyReleaseEvent(e);
}

bool frmMensaje::eventFilter(QObject* o, QEvent* e) {
  if (o == txt_ && teclaCierra(e)) return true;
  return QDialog::eventFilter(o, e);
}
