#include "sistema/RegistroVersionWindows.h"

RegistroVersionWindows RegistroVersionWindows::nt(int mayor, int menor, int compilacion, int tipoProducto, int suite,
                                                  const QString& servicePack) {
  RegistroVersionWindows r;
  r.basico = true;
  r.extendido = true;
  r.plataforma = kPlataformaNT;
  r.mayor = mayor;
  r.menor = menor;
  r.compilacion = compilacion;
  r.tipoProducto = tipoProducto;
  r.suite = suite;
  r.servicePack = servicePack;
  return r;
}

RegistroVersionWindows RegistroVersionWindows::delSistema() {
  // 0x100: a single-user workstation, as current desktop editions report.
  return nt(10, 0, 19045, 1, 0x100);
}
