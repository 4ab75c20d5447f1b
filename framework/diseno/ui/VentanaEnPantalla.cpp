/*
 * Keeps a visible window's frame inside its screen's work area as the window grows. An event
 * filter on the window sees each resize and queues the correction, which measures the whole frame,
 * shortens it when it is too tall and then moves it. The correction needs no instance, so it can
 * also be called directly.
 */
#include "diseno/ui/VentanaEnPantalla.h"

#include <QEvent>

#include <algorithm>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

VentanaEnPantalla::VentanaEnPantalla(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
  setObjectName(QStringLiteral("VentanaEnPantalla"));
  ventana_->installEventFilter(this);
}

VentanaEnPantalla* VentanaEnPantalla::Instalar(QWidget* ventana) {
  if (!ventana) return nullptr;
  if (auto* ya = ventana->findChild<VentanaEnPantalla*>(QString(), Qt::FindDirectChildrenOnly)) return ya;
  return new VentanaEnPantalla(ventana);
}

void VentanaEnPantalla::Acomodar(QWidget* ventana) {
  if (!ventana || !ventana->isVisible() || ventana->isMaximized() || ventana->isFullScreen() ||
      ventana->isMinimized())
    return;
  QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect area = pantalla->availableGeometry();
  const QRect marco = ventana->frameGeometry();
  if (area.isEmpty() || area.contains(marco)) return;
  // resize() takes the size of the contents, so the frame's share of the height is taken off
  // first.
  const int bordes = marco.height() - ventana->height();
  // Taller than the area: as tall as it allows (the window's own minimum
  // still rules).
  if (marco.height() > area.height()) ventana->resize(ventana->width(), area.height() - bordes);
  QPoint lugar = marco.topLeft();
  const int alto = std::min(marco.height(), area.height());
  // bottom() is the last row inside the area, hence the ones: with bottom 1039, a frame 400 high
  // at y 800 would end at 1199 and is moved to 640.
  if (lugar.y() + alto - 1 > area.bottom()) lugar.setY(area.bottom() + 1 - alto);
  if (lugar.y() < area.top()) lugar.setY(area.top());
  if (lugar.x() + marco.width() - 1 > area.right()) lugar.setX(std::max(area.left(), area.right() + 1 - marco.width()));
  if (lugar != marco.topLeft()) ventana->move(lugar);
}

bool VentanaEnPantalla::eventFilter(QObject* objeto, QEvent* evento) {
  // Only a window already shown that grows: the first placement is the
  // layout memory's.
  if (objeto == ventana_ && evento->type() == QEvent::Resize && ventana_->isVisible()) {
    // The move waits until the resize has been handled; the guarded pointer turns null if the
    // window is destroyed meanwhile, and Acomodar ignores null.
    QPointer<QWidget> v(ventana_);
    QTimer::singleShot(0, this, [v] { Acomodar(v); });
  }
  return QObject::eventFilter(objeto, evento);
}
