#include "cambios/UsuarioActual.h"

#include "cambios/SesionActual.h"
#include "cambios/TextoDeProceso.h"

namespace {
// Worker threads with their own connection record changes too.
TextoDeProceso& usuario() {
  static TextoDeProceso t;
  return t;
}
}  // namespace

QString UsuarioActual::nombre() { return usuario().leer(); }

void UsuarioActual::establecer(const QString& nombre) {
  usuario().escribir(nombre);
  SesionActual::nueva();
}
