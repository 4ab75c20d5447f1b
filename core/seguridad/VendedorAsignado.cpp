#include "seguridad/VendedorAsignado.h"

#include "cambios/TextoDeProceso.h"

namespace {
// Worker threads that stamp documents read it too.
TextoDeProceso& vendedor() {
  static TextoDeProceso t;
  return t;
}
}  // namespace

QString VendedorAsignado::codigo() { return vendedor().leer(); }

void VendedorAsignado::establecer(const QString& codigo) { vendedor().escribir(codigo); }
