#include "seguridad/VendedorAsignado.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex& cerrojo() {
  static QMutex m;
  return m;
}
QString& valor() {
  static QString v;
  return v;
}
}  // namespace

// Worker threads that stamp documents read it too.
QString VendedorAsignado::codigo() {
  QMutexLocker bloqueo(&cerrojo());
  return valor();
}

void VendedorAsignado::establecer(const QString& codigo) {
  QMutexLocker bloqueo(&cerrojo());
  valor() = codigo;
}
