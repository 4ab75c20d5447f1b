#include "pos01/ui/TeclasEntradaPos.h"

#include <QEvent>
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
  return manejador_(caja, e);
}
