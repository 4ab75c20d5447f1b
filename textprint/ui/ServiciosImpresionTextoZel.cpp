#include "ui/ServiciosImpresionTextoZel.h"

#include "emulaciones/clsJqdDefinicionImpresora.h"

QList<QPair<QString, int>> ServiciosImpresionTextoZel::Emulaciones() const {
  return clsJqdDefinicionImpresora::ListaEmulacionesGuardadas();
}

// The editor opens over the active window; what it saves reaches every
// definition made afterwards through the emulation file.
void ServiciosImpresionTextoZel::EditarEmulacion(QWidget*, int emulacion, bool puedeEditar) {
  clsJqdDefinicionImpresora definicion;
  definicion.VentanaEditarEmulacion(emulacion, true, puedeEditar);
}
