#include "pos01/ui/TeclasEntradaPos.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

TeclasEntradaPos::TeclasEntradaPos(Manejador manejador, QObject* parent)
    : QObject(parent), manejador_(std::move(manejador)) {}

void TeclasEntradaPos::vigilar(QWidget* caja) {
  if (!caja) return;
  // A combo box has the focus itself and passes its keys on to its line
  // edit: watching the box sees each key once, before the edit.
  cajas_.insert(caja, caja);
  caja->installEventFilter(this);
  connect(caja, &QObject::destroyed, this, [this](QObject* o) { cajas_.remove(o); });
}

bool TeclasEntradaPos::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::FocusIn && e->type() != QEvent::MouseButtonRelease)
    return false;
  QWidget* caja = cajas_.value(objeto);
  if (!caja || !manejador_) return false;
  if (e->type() == QEvent::KeyPress && EsTeclaDeMando(static_cast<QKeyEvent*>(e))) return true;
  return manejador_(caja, e);
}

bool TeclasEntradaPos::EsTeclaDeMando(const QKeyEvent* k) {
  // Alt with a character presses the button of that access key before the
  // box sees it; when none took it (the button is disabled, or there is
  // none) the key is still a command, never text. AltGr comes as Ctrl+Alt
  // where it types characters, and is left alone.
  const Qt::KeyboardModifiers m = k->modifiers();
  return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !k->text().isEmpty() &&
         k->text().at(0).unicode() >= 0x20;
}
