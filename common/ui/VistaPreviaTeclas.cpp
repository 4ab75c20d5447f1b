#include "ui/VistaPreviaTeclas.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

VistaPreviaTeclas::VistaPreviaTeclas(QWidget* ventana, Manejador manejador)
    : QObject(ventana), ventana_(ventana), manejador_(std::move(manejador)) {
  vigilar(ventana);
}

void VistaPreviaTeclas::vigilar(QObject* objeto) {
  if (!objeto->isWidgetType()) return;
  objeto->installEventFilter(this);
  for (QObject* hijo : objeto->children()) vigilar(hijo);
}

bool VistaPreviaTeclas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::ChildAdded) {
    vigilar(static_cast<QChildEvent*>(evento)->child());
  } else if (evento->type() == QEvent::KeyPress && manejador_ && objeto->isWidgetType() &&
             static_cast<QWidget*>(objeto)->window() == ventana_) {
    // A box opened with this window as its owner becomes one of its
    // children, but its keys are its own.
    if (manejador_(static_cast<QKeyEvent*>(evento))) return true;
  }
  return QObject::eventFilter(objeto, evento);
}
