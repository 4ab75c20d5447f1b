#include "TecladoTouch.h"

#include <QMetaObject>
#include <QObject>

namespace {
TecladoTouch::Fabrica& fabrica() {
  static TecladoTouch::Fabrica f;
  return f;
}
}  // namespace

bool TecladoTouch::Preparar(QWidget*, bool, QWidget*) { return false; }

bool TecladoTouch::RegistrarFoco(QObject* control, int, bool) {
  // Every edit box of the program offers its selectAll slot.
  if (control && control->metaObject()->indexOfSlot("selectAll()") >= 0)
    QMetaObject::invokeMethod(control, "selectAll", Qt::DirectConnection);
  return true;
}

void TecladoTouch::AlinearBotones(const QList<QPushButton*>&) {}

std::unique_ptr<TecladoTouch> TecladoTouch::crear() {
  if (fabrica()) {
    if (auto t = fabrica()()) return t;
  }
  return std::make_unique<TecladoTouch>();
}

void TecladoTouch::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }
