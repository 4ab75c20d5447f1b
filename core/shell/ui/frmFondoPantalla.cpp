#include "shell/ui/frmFondoPantalla.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "shell/ZelC_TemasWindows.h"

namespace {
QPointer<frmFondoPantalla>& unico() {
  static QPointer<frmFondoPantalla> f;
  return f;
}
}  // namespace

frmFondoPantalla::frmFondoPantalla(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint) {
  setObjectName(QStringLiteral("frmFondoPantalla"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A background takes no part in the work: it never takes the focus from
  // the program's windows and is not offered in a task list.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
}

bool frmFondoPantalla::CargarImagen(const QString& ruta) {
  ruta_ = ruta;
  QPixmap p;
  const bool ok = !ruta.isEmpty() && p.load(ruta);
  imagen_ = ok ? p : QPixmap();
  update();
  return ok;
}

void frmFondoPantalla::EstablecerColorFondo(const QColor& color) {
  colorFondo_ = color;
  update();
}

void frmFondoPantalla::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colorFondo_);
  if (!imagen_.isNull()) painter.drawPixmap(rect(), imagen_);
}

frmFondoPantalla* frmFondoPantalla::Actual() { return unico().data(); }

bool frmFondoPantalla::Mostrar(const QString& ruta) {
  if (!unico()) {
    unico() = new frmFondoPantalla;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, unico().data(), &QObject::deleteLater);
  }
  frmFondoPantalla* f = unico().data();
  const bool ok = f->CargarImagen(ruta);
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) f->setGeometry(pantalla->geometry());
  f->showFullScreen();
  f->lower();
  return ok;
}

void frmFondoPantalla::Instalar() {
  ZelC_TemasWindows::EstablecerFondoEnProceso([](const QString& ruta) { return Mostrar(ruta); });
}
