/*
 * Turns the keystrokes sent to one window into barcode readings. An event filter on the whole
 * application picks out printable text and Enter, and passes them to a queue whose callback emits
 * LecturaOK.
 */
#include "mercancia/ui/LectorBarrasTeclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

LectorBarrasTeclado::LectorBarrasTeclado(QWidget* ventana)
    : ILectorBarras(ventana), ventana_(ventana), cola_([this](const QString& l) { emit LecturaOK(l); }) {
  qApp->installEventFilter(this);
}

LectorBarrasTeclado::~LectorBarrasTeclado() { qApp->removeEventFilter(this); }

bool LectorBarrasTeclado::HabilitarDataEvent() {
  cola_.Habilitar();
  return true;
}

bool LectorBarrasTeclado::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(objeto);
  // Qt also delivers a key to the native window object, which is not a QWidget; letting that pass
  // means each key is taken once, at the widget.
  if (!w || !ventana_ || w->window() != ventana_) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const bool fin = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  const QString texto = k->text();
  // Tab, Escape and the arrows carry control text or none, so they go on to the focused control.
  const bool imprimible = !texto.isEmpty() && !texto.at(0).isNull() && texto.at(0).category() != QChar::Other_Control;
  if (!fin && !imprimible) return false;
  // The release of a key taken goes with it.
  if (evento->type() == QEvent::KeyRelease) return true;
  cola_.Agregar(fin ? QStringLiteral("\r") : texto);
  return true;
}
