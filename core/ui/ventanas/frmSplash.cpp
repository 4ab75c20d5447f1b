/*
 * Builds a frameless start-up window of fixed size and closes it by timer, click or key. The
 * timer, the mouse and key handlers and the event filter on the labels all end in accept(), which
 * leads to done(). There the timer is stopped and the optional alpha step runs before the dialog
 * really closes.
 */
#include "ui/ventanas/frmSplash.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVersionNumber>

#include "clsZelVuzazir.h"
#include "ui/ventanas/IconosForm.h"
#include "ventanas/TextoMensaje.h"

namespace {
// Twips to pixels at 96 dpi.
constexpr int px(int twips) { return (twips + 7) / 15; }
}  // namespace

// Positions and sizes are given in twips, 15 to a pixel: px(6510) is 6517 / 15 = 434 and px(2550)
// is 2557 / 15 = 170, so the window measures 434 by 170 pixels.
frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setFixedSize(px(6510), px(2550));
  setFont(QFont(QStringLiteral("Calibri"), 9));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  // The logo is always the normal variant; no seasonal logo and nothing kept.
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(px(120), px(180), px(6255), px(1695));
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setTextFormat(Qt::RichText);
  label1_->setText(QStringLiteral("<span style=\"font-size:40pt; font-weight:bold; color:#1f5fa8\">Velmora</span>"));

  lblVersion_ = new QLabel(this);
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  lblVersion_->setGeometry(px(120), px(1980), px(6255), px(255));
  lblVersion_->setText(LineaVersionAplicacion());

  lblAviso_ = new QLabel(QStringLiteral("© 2008-2024 Velmora Systems. Todos los derechos reservados."), this);
  lblAviso_->setObjectName(QStringLiteral("lblAviso"));
  lblAviso_->setGeometry(px(120), px(2160), px(6255), px(255));

  label1_->installEventFilter(this);
  lblAviso_->installEventFilter(this);
  // The version line keeps its click, so it does not reach the window.
  lblVersion_->installEventFilter(this);

  timer1_ = new QTimer(this);
  timer1_->setSingleShot(true);
  timer1_->setInterval(5000);
  // QDialog::accept calls the virtual done(), so a timeout takes the same closing path as a click.
  connect(timer1_, &QTimer::timeout, this, &QDialog::accept);
  // The five seconds count from construction, not from the moment the window is shown.
  timer1_->start();
}

QString frmSplash::LineaVersionAplicacion() {
  QString producto = QCoreApplication::applicationName();
  if (producto.isEmpty()) producto = QStringLiteral("Velmora");
  // Parts missing from the version string are read as 0: "3.2" gives 3, 2 and 0.
  const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
  return TextoMensaje::LineaVersion(producto, v.majorVersion(), v.minorVersion(), v.microVersion());
}

void frmSplash::mousePressEvent(QMouseEvent* e) {
  e->accept();
  accept();
}

void frmSplash::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  accept();
}

bool frmSplash::eventFilter(QObject* o, QEvent* e) {
  if ((o == label1_ || o == lblAviso_) && e->type() == QEvent::MouseButtonPress) {
    accept();
    return true;
  }
  if (o == lblVersion_ && e->type() == QEvent::MouseButtonPress) return true;
  return QDialog::eventFilter(o, e);
}

void frmSplash::done(int r) {
  // The flag is never reset, so the closing steps run once per window and later requests are
  // ignored.
  if (cerrando_) return;
  cerrando_ = true;
  // Stopped first, so that no timeout can ask to close again during the alpha step.
  timer1_->stop();
  clsZelVuzazir zel;
  if (zel.Ventanas_Alpha_Habilitado()) zel.Ventanas_Alpha_ON(this, true);
  // This hides the window, so the alpha step has to come before it.
  QDialog::done(r);
}
