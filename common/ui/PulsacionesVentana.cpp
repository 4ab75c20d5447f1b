/*
 * Notes key presses through an application-wide filter and lets the window spend each one when it
 * handles the release.
 */
#include "ui/PulsacionesVentana.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

PulsacionesVentana::PulsacionesVentana(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
  qApp->installEventFilter(this);
}

PulsacionesVentana::~PulsacionesVentana() { qApp->removeEventFilter(this); }

bool PulsacionesVentana::soltadaAqui(const QKeyEvent* soltada) {
  // The auto-repeat test comes before the remove: such releases arrive while the key is still held
  // down and would spend the press too early.
  return soltada && soltada->type() == QEvent::KeyRelease && !soltada->isAutoRepeat() &&
         pulsadas_.remove(soltada->key());
}

bool PulsacionesVentana::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // The same key pressed anywhere else takes the press away from here.
    if (static_cast<QWidget*>(objeto)->window() == ventana_) pulsadas_.insert(tecla);
    else pulsadas_.remove(tecla);
  }
  return false;
}
