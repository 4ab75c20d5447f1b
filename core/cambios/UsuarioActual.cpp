#include "cambios/UsuarioActual.h"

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

// Worker threads with their own connection record changes too.
QString UsuarioActual::nombre() {
  QMutexLocker bloqueo(&cerrojo());
  return valor();
}

void UsuarioActual::establecer(const QString& nombre) {
  QMutexLocker bloqueo(&cerrojo());
  valor() = nombre;
}
