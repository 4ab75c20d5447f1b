#include "TecladoTouch.h"

#include <QMetaObject>
#include <QObject>

bool TecladoTouch::Preparar(QWidget*, bool, QWidget*) { return false; }

bool TecladoTouch::RegistrarFoco(QObject* control, int, bool) {
  // Every edit box of the program offers its selectAll slot.
  if (control && control->metaObject()->indexOfSlot("selectAll()") >= 0)
    QMetaObject::invokeMethod(control, "selectAll", Qt::DirectConnection);
  return true;
}

void TecladoTouch::AlinearBotones(const QList<QPushButton*>&) {}
