/*
 * Swallows input through one event filter on qApp, installed when the nesting count leaves zero
 * and removed when it returns there, in step with setting and restoring the override cursor.
 */
#include "ui/BloqueoEntradaAplicacion.h"

#include <QApplication>
#include <QEvent>

BloqueoEntradaAplicacion::BloqueoEntradaAplicacion(QObject* parent) : QObject(parent) {}

BloqueoEntradaAplicacion::~BloqueoEntradaAplicacion() {
  while (nivel_ > 0) Desbloquear();
}

void BloqueoEntradaAplicacion::Bloquear() {
  if (nivel_++ > 0 || !qApp) return;
  qApp->installEventFilter(this);
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BloqueoEntradaAplicacion::Desbloquear() {
  // A surplus release at zero is ignored, so the count can't go negative; after two blocks the
  // first release leaves 1 and returns.
  if (nivel_ == 0 || --nivel_ > 0 || !qApp) return;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
}

bool BloqueoEntradaAplicacion::eventFilter(QObject* obj, QEvent* ev) {
  switch (ev->type()) {
    case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick: case QEvent::Wheel:
    case QEvent::ShortcutOverride: case QEvent::TouchBegin:
      return true;
    default:
      return QObject::eventFilter(obj, ev);
  }
}
