/*
 * An application-wide event filter that turns Enter on a focused, non-default push button into a
 * click. Instalar must run after the application object exists; before that it returns without
 * installing.
 */
#include "ui/EnterEnBotones.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

void EnterEnBotones::Instalar() {
  // The filter is the application's child, so the QPointer turns null when the application is
  // destroyed and a later one can install it again.
  static QPointer<EnterEnBotones> instalado;
  if (instalado || !qApp) return;
  instalado = new EnterEnBotones(qApp);
  qApp->installEventFilter(instalado);
}

bool EnterEnBotones::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  auto* e = static_cast<QKeyEvent*>(evento);
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  auto* boton = qobject_cast<QPushButton*>(objeto);
  if (!boton || !boton->hasFocus() || !boton->isEnabled() || !boton->isVisible()) return false;
  // Qt presses these itself.
  if (boton->autoDefault() || boton->isDefault()) return false;
  if (boton->window()->property(kSoloPredeterminado).toBool()) return false;
  // Held down, Enter presses once.
  if (!e->isAutoRepeat()) boton->click();
  // Repeats are consumed as well, so a held Enter does not reach the window.
  return true;
}
