#include "ui/EnterSiguienteControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace {

// The kinds Enter may land on: text boxes, check boxes, combos, lists and
// list views, date boxes and buttons.
bool esDeLaLista(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QCheckBox*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPushButton*>(w);
}

// A control made of inner widgets (a combo's or a spin box's editor) takes
// the focus as one: the outermost control of the list that holds w.
QWidget* control(QWidget* w, const QWidget* ventana) {
  QWidget* c = w;
  for (QWidget* p = w ? w->parentWidget() : nullptr; p && p != ventana; p = p->parentWidget())
    if (esDeLaLista(p)) c = p;
  return c;
}

}  // namespace

EnterSiguienteControl::EnterSiguienteControl(QObject* padre) : QObject(padre) {}

bool EnterSiguienteControl::Acepta(const QWidget* c) {
  return c && esDeLaLista(c) && c->isEnabled() && c->isVisibleTo(c->window()) &&
         (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool EnterSiguienteControl::Mover(QWidget* Ventana) {
  if (!Ventana) return false;
  QWidget* actual = Ventana->focusWidget();
  if (!actual) actual = QApplication::focusWidget();
  if (!actual || !Ventana->isAncestorOf(actual)) actual = Ventana;
  QWidget* desde = control(actual, Ventana);
  // The focus chain runs round the whole window; once back at the start,
  // nothing else could take the focus.
  for (QWidget* w = desde->nextInFocusChain(); w && w != desde; w = w->nextInFocusChain()) {
    if (w != Ventana && !Ventana->isAncestorOf(w)) continue;
    if (control(w, Ventana) != w) continue;
    if (!Acepta(w)) continue;
    w->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

void EnterSiguienteControl::Tecla(int& KeyAscii, QWidget* Ventana) {
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  Mover(Ventana);
}

void EnterSiguienteControl::Vigilar(QWidget* Campo) {
  if (Campo) Campo->installEventFilter(this);
}

bool EnterSiguienteControl::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
        (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (auto* w = qobject_cast<QWidget*>(objeto)) {
        int k = 13;
        Tecla(k, w->window());
        return true;
      }
    }
  }
  return QObject::eventFilter(objeto, evento);
}
